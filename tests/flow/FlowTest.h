/*
 * Base for board tests whose data uses flow types; registers them on construction.
 */
#pragma once

#include "flow/FlowTypes.h"
#include "support/LinkedBoardTest.h"

class FlowTest : public LinkedBoardTest {
protected:
    FlowTest() { RegisterFlowTypes(Types()); }
};
