#include "Dictionaries.h"

#include "DefaultFiles.h"

#include "MainDicFormat.h"
#include "UserDicFile.h"

namespace cli {

std::variant<Dictionaries, std::string> Dictionaries::load(const SearchRequest& request)
{
    Dictionaries d;
    const std::string mainFile = request.mainFile.value_or(installedMainDic());
    auto image = lexorin32::MainDicImage::read(mainFile);
    if (!image)
        return "cannot load main dictionary " + mainFile;
    d.m_main = std::make_unique<lexorin32::CompiledDictionary>(std::move(*image));

    const std::optional<std::string> userFile = request.userFile ? request.userFile : userDic();
    if (userFile)
        d.m_user = lexorin32::readUserDic(*userFile).dictionary;
    return d;
}

} // namespace cli
