// Reads any text as the stand-in's save file and takes the player's profile from it, as a session does. It may be
// refused with one of our own errors; a profile that is read must be written in a form that reads back and is written
// the same way again.

#include "standin/server/Profile.h"
#include "standin/server/content/FieldData.h"

#include <cstdlib>

namespace {

const std::string File = "profile.yml";

Standin::Profile ReadProfile(const std::string& text) {
    CopyBudget budget;
    const DataNode saved = ParseYaml(text, &File, budget);
    const DataNode* section = saved.Find("profile");
    Standin::Profile profile;
    Standin::ReadData(section ? *section : DataNode{.Kind = DataNode::Kinds::Map}, profile, budget);
    return profile;
}

std::string Write(const Standin::Profile& profile) {
    std::string text = "profile: ";
    Standin::WriteData(profile, text);
    return text + '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string written;
    try {
        written = Write(ReadProfile({reinterpret_cast<const char*>(data), size}));
    } catch (const Exception&) {
        return 0;
    }
    if (Write(ReadProfile(written)) != written)
        std::abort();
    return 0;
}
