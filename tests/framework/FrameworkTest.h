/*
 * Registers the framework's types before a derived fixture's constructor opens data naming them.
 */
#pragma once

#include "framework/FrameworkTypes.h"
#include "support/EngineTest.h"

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { RegisterFrameworkTypes(Types()); }
};
