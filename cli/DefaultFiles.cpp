#include "DefaultFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace cli {

std::string installedMainDic()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path data = self.parent_path() / LEXORIN_DICT_TO_DATA / "Main.Dic";
    return data.lexically_normal().string();
}

std::optional<std::string> userDic()
{
    // Unset, empty or relative: the XDG default, as for the program's data folder.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0])
            return std::nullopt;
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return (base / "lexorin" / "User.dic").string();
}

} // namespace cli
