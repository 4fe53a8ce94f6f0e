/*
 * Compiles the two receiver instantiations that the header declares `extern`, so that other units
 * link to these.
 */
#include "board/nodes/Receivers.h"

namespace HVUtils::Board::inline Nodes {

template class BasicReceiverNode<>;
template class BasicReceiverNode<std::string>;

} // namespace HVUtils::Board::inline Nodes
