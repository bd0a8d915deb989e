#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "game/data/GConfigDataTable.h"

namespace table_detail {

std::string DemangledName(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

} // namespace table_detail
