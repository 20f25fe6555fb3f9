#pragma once

#include <string>
#include <string_view>

namespace Idle::Services {

// The full name of a class with "." between its namespaces ("Idle.GameSpace.Audio"), read from the
// compiler's signature of this function so that no class has to spell its own name.
template <class T>
std::string TypeFullName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const std::size_t begin = signature.find(marker) + marker.size();
    const std::size_t end = signature.find_first_of(";]", begin);
    const std::string_view cppName = signature.substr(begin, end - begin);
    std::string name;
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        if (cppName.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += cppName[i];
        }
    }
    return name;
}

} // namespace Idle::Services
