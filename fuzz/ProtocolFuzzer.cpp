// Decodes any bytes as a payload. They may be refused with one of our own errors; what is accepted and complete must
// be written in a form that reads back and is written the same way again.

#include "protocol/MessageHandler.h"
#include "protocol/Messages.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Protocol;
    static MessageHandler handler;
    static Builder first(1 << 20), second(1 << 20);

    ByteSegment written;
    try {
        const Ref<IMessage> message = Messages::Decode({data, size});
        if (!message)
            return 0;
        message->Dispatch(handler);
        written = Messages::Encode(*message, first);
    } catch (const Exception&) {
        return 0;
    }

    if (!std::ranges::equal(written, Messages::Encode(*Messages::Decode(written), second)))
        std::abort();
    return 0;
}
