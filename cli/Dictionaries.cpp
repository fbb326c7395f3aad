#include "Dictionaries.h"

#include "DefaultFiles.h"

#include "MainDicFormat.h"
#include "UserDicFile.h"

#include <cstdio>
#include <string>

namespace cli {

namespace {

// Why a user dictionary that is there was not read; nothing when it was, or
// when there is none.
const char* unusableBecause(lexorin32::RegularFile::Status status)
{
    using Status = lexorin32::RegularFile::Status;
    static const std::string tooLarge =
        "it is larger than " + std::to_string(lexorin32::MaxUserDicSize >> 20) + " MiB";
    switch (status) {
    case Status::NotRegular:
        return "it is not a regular file";
    case Status::TooLarge:
        return tooLarge.c_str();
    case Status::Unreadable:
        return "it cannot be read";
    default:
        return nullptr;
    }
}

} // namespace

std::variant<Dictionaries, std::string> Dictionaries::load(const SearchRequest& request,
                                                           lexorin32::LengthRange lengths)
{
    Dictionaries d;
    const std::string mainFile = request.mainFile.value_or(installedMainDic());
    auto image = lexorin32::MainDicImage::read(mainFile, nullptr, lengths);
    if (!image)
        return "cannot load main dictionary " + mainFile;
    d.m_main = std::make_unique<lexorin32::CompiledDictionary>(std::move(*image));

    const std::optional<std::string> userFile = request.userFile ? request.userFile : userDic();
    if (userFile) {
        auto content = lexorin32::readUserDic(*userFile);
        d.m_user = std::move(content.dictionary);
        if (const char* why = unusableBecause(content.file))
            std::fprintf(stderr, "lexorin-dict: user dictionary %s left out: %s\n",
                         userFile->c_str(), why);
    }
    return d;
}

} // namespace cli
