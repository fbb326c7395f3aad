#include "DefaultFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace cli {

namespace {

// The folder of a language's files below the English ones.
std::filesystem::path languageFolder(const std::filesystem::path& base, const Language& language)
{
    return language.english ? base : base / std::string(language.code);
}

// The installed data folder, found relative to this executable.
std::filesystem::path installedData()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path() / LEXORIN_DICT_TO_DATA;
}

} // namespace

std::string installedMainDic(const Language& language)
{
    return (languageFolder(installedData(), language) / "Main.Dic").lexically_normal().string();
}

std::string installedSounds()
{
    return (installedData() / "sounds" / "Sounds.Dic").lexically_normal().string();
}

std::vector<const Language*> installedLanguages()
{
    std::vector<const Language*> installed;
    for (const Language& language : languages()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(installedMainDic(language), error))
            installed.push_back(&language);
    }
    return installed;
}

std::optional<std::string> userDic(const Language& language)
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
    return (languageFolder(base / "lexorin", language) / "User.dic").string();
}

} // namespace cli
