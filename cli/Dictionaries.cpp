/*
 * Loads the two dictionaries a search works with and words the reasons when one cannot be used.
 * The main dictionary is required: any failure there ends load with a message for the caller. The
 * user dictionary comes second and is optional, so a failure there costs at most a line on stderr.
 * Both turn the status of their file into text through unreadableBecause, whose null result means
 * that the file itself was opened.
 */
#include "Dictionaries.h"

#include "DefaultFiles.h"
#include "Messages.h"

#include "format/MainDicFormat.h"
#include "userdictionary/UserDicFile.h"

#include <algorithm>
#include <string>

namespace cli {

// For TooLarge the result points into the caller's string, which must outlive it. The callers here
// keep theirs static.
const char* unreadableBecause(lexorin32::RegularFile::Status status, const std::string& tooLarge)
{
    using Status = lexorin32::RegularFile::Status;
    switch (status) {
    case Status::Missing:
        return "there is no such file";
    case Status::NotRegular:
        return "it is not a regular file";
    case Status::TooLarge:
        return tooLarge.c_str();
    case Status::Unreadable:
        return "it cannot be read";
    case Status::Open:
        break;
    }
    return nullptr;
}

std::variant<Dictionaries, std::string> Dictionaries::load(const SearchRequest& request,
                                                           lexorin32::LengthRange lengths)
{
    Dictionaries d;
    const Language& language = *request.language;
    const std::string mainFile = request.mainFile.value_or(installedMainDic(language));
    // Only a default path is checked this way, to answer with the languages that are there. A
    // missing English dictionary goes on to the read below and is reported with its path.
    if (!request.mainFile && !language.english) {
        const auto installed = installedLanguages();
        if (std::find(installed.begin(), installed.end(), &language) == installed.end())
            return "the main dictionary of language '" + std::string(language.code) +
                   "' is not installed: the installed ones are " + codesOf(installed);
    }
    // When the read gives no image but leaves this at Open, the file was readable and its content
    // was not: `why` is then null and the message speaks of damage.
    auto status = lexorin32::RegularFile::Status::Open;
    auto image = lexorin32::MainDicImage::read(mainFile, &status, lengths);
    if (!image) {
        static const std::string tooLarge = "it is larger than any main dictionary";
        const char* why = unreadableBecause(status, tooLarge);
        return "cannot load main dictionary " + shown(mainFile) + ": " +
               (why ? why : "it is damaged, or not a main dictionary of this version");
    }
    d.m_main = std::make_unique<lexorin32::CompiledDictionary>(std::move(*image));

    // A file named by an option goes before the default place. With neither, the search runs
    // without a user dictionary.
    const std::optional<std::string> userFile =
        request.userFile ? request.userFile : userDic(language);
    if (userFile) {
        auto content = lexorin32::readUserDic(*userFile);
        d.m_user = std::move(content.dictionary);
        static const std::string tooLarge =
            "it is larger than " + std::to_string(lexorin32::MaxUserDicSize >> 20) + " MiB";
        // A user dictionary is optional: only one that is there but unusable is worth a word.
        const char* why = content.file == lexorin32::RegularFile::Status::Missing
                              ? nullptr
                              : unreadableBecause(content.file, tooLarge);
        if (why)
            say("user dictionary " + shown(*userFile) + " left out: " + why);
    }
    return d;
}

} // namespace cli
