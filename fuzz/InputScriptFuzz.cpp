// Any bytes given to the input-script parser: it either refuses them with a ScriptError or
// returns commands whose values a run can carry out.
#include "engine/InputScript.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const Engine::InputScript script = Engine::InputScript::Parse(text, "fuzz.input");
        for (const Engine::ScriptCommand& command : script.Commands()) {
            if (command.kind == Engine::ScriptCommand::Kind::Wait &&
                !(command.seconds >= 0 && command.seconds <= Engine::InputScript::MaxWaitSeconds))
                std::abort(); // a wait the run could never finish
            if (!std::isfinite(command.point.x) || !std::isfinite(command.point.y)) std::abort();
        }
    } catch (const Engine::ScriptError&) {}
    return 0;
}
