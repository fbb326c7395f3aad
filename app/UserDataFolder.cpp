/*
 * Brings a per-user folder up to date from an installed data folder and makes it the current
 * directory. prepareUserDataFolder runs its checks in order and returns at the first obstacle, so
 * files are copied only into a folder that exists and is writable, and the directory changes last.
 * Whether a file is copied depends on modification times alone: refresh stamps the installed time
 * on the copy, and the next run compares against that stamp. copyInstalledFile takes the same
 * copying path without the comparison, so it replaces its target whatever its age.
 */
#include "UserDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The XDG rule: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share. (QStandardPaths in Qt 6.4 hands a relative
// XDG_DATA_HOME on unchanged and makes "//.local/share" without a HOME.)
std::optional<QString> dataHome()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty variable is not an absolute path either, so it falls through to HOME.
    if (QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

// The modification time to the nanosecond (QFileInfo rounds to milliseconds).
std::optional<timespec> modified(const QString& name)
{
    struct stat st
    {};
    // stat follows symbolic links, so a linked file is judged by the time of the file it leads to.
    if (::stat(QFile::encodeName(name).constData(), &st) != 0)
        return std::nullopt;
    return st.st_mtim;
}

bool olderThan(const timespec& a, const timespec& b)
{
    // Nanoseconds count only within the same second: 100 s 5 ns is older than 100 s 9 ns, but not
    // older than 99 s 9 ns. Equal times are not older, which is what keeps an unchanged copy from
    // being made again.
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Copies beside the target and renames it over, so that the program never
// finds half a file; the copy keeps the installed file's time, which tells
// the next start whether it is up to date. The reason on failure, else empty.
QString refresh(const QString& source, const timespec& time, const QString& target)
{
    // The partial file lies in the target's own folder because rename cannot cross file systems;
    // the process number keeps two programs starting together from writing the same one.
    const QString partial = target + QStringLiteral(".new.%1").arg(::getpid());
    const QByteArray partialName = QFile::encodeName(partial);
    // QFile::copy refuses to overwrite, so a leftover of the same name would make the copy fail.
    QFile::remove(partial);
    QFile in(source);
    QString problem;
    // The first entry is the access time, left as it is; the second is the modification time. It
    // is set before the rename, so the target never appears with the time of copying, which would
    // look newer than the installed file.
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    if (!in.copy(partial))
        problem = in.errorString();
    else if (::utimensat(AT_FDCWD, partialName.constData(), times, 0) != 0 ||
             std::rename(partialName.constData(), QFile::encodeName(target).constData()) != 0)
        problem = QString::fromLocal8Bit(std::strerror(errno));
    if (!problem.isEmpty())
        QFile::remove(partial);
    return problem;
}

} // namespace

QString installedMainDictionary(const QString& installedData, const DictionaryLanguage& language)
{
    // With installed data in /usr/share/lexorin, the code "de" gives
    // /usr/share/lexorin/de/Main.Dic, and English gives /usr/share/lexorin/Main.Dic.
    const QString subfolder = language.isEnglish() ? QString() : QLatin1Char('/') + language.code;
    return QDir::cleanPath(installedData) + subfolder + QStringLiteral("/Main.Dic");
}

QString copyInstalledFile(const QString& source, const QString& target)
{
    const auto time = modified(source);
    if (!time)
        return QString::fromLocal8Bit(std::strerror(errno));
    return refresh(source, *time, target);
}

QString DataFolderProblem::text() const
{
    // Both values go in with one call, so a "%2" inside the folder's name is not taken for a
    // placeholder.
    QString text = QStringLiteral("Unable to use the data folder %1: %2.").arg(folder, reason);
    if (!remedy.isEmpty())
        text += QLatin1Char('\n') + remedy;
    return text;
}

std::optional<DataFolderProblem> prepareUserDataFolder(const QString& installedDataGiven,
                                                       const DictionaryLanguage& language)
{
    // The launcher names it from where it lies ("/usr/bin/../share/lexorin").
    const QString installedData = QDir::cleanPath(installedDataGiven);
    const QString subfolder = language.isEnglish() ? QString() : QLatin1Char('/') + language.code;
    const QString installedLanguage = installedData + subfolder;
    // Tested before anything is created, so a language that is not installed leaves no empty
    // folder behind.
    if (!language.isEnglish() &&
        !QFileInfo(installedMainDictionary(installedData, language)).isFile())
        return DataFolderProblem{
            installedLanguage,
            QStringLiteral("the main dictionary of %1 (%2) is not installed there")
                .arg(language.name, language.code),
            QStringLiteral("Install the package lexorin-dictionary-%1.").arg(language.code)};
    const auto base = dataHome();
    if (!base)
        return DataFolderProblem{QStringLiteral("~/.local/share/lexorin") + subfolder,
                                 QStringLiteral("HOME is not set")};
    const QString folder = *base + QStringLiteral("/lexorin") + subfolder;
    const QFileInfo info(folder);
    // exists() follows the link, so a link that does not exist is one whose target is missing.
    if (info.isSymLink() && !info.exists())
        return DataFolderProblem{folder, QStringLiteral("it is a symbolic link to %1, which "
                                                        "does not exist")
                                             .arg(info.symLinkTarget())};
    if (info.exists() && !info.isDir())
        return DataFolderProblem{folder, QStringLiteral("a file of that name is in the way")};
    std::error_code error;
    // Creates missing parents too, and an existing folder is no error; hence the separate test of
    // permissions below.
    std::filesystem::create_directories(QFile::encodeName(folder).constData(), error);
    if (error)
        return DataFolderProblem{folder, QStringLiteral("it cannot be created: %1")
                                             .arg(QString::fromStdString(error.message()))};
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return DataFolderProblem{folder, QStringLiteral("it is not writable")};

    // The language's own files, and the pictures and help every language shares.
    QFileInfoList sources = QDir(installedData).entryInfoList(QDir::Files);
    if (!language.isEnglish()) {
        const QFileInfoList own = QDir(installedLanguage).entryInfoList(QDir::Files);
        // Where both folders hold a name, such as Main.Dic, the language's own file wins. Left in,
        // both would go to one target, and their times would decide which stayed.
        sources.removeIf([&](const QFileInfo& shared) {
            return std::any_of(own.begin(), own.end(), [&](const QFileInfo& o) {
                return o.fileName() == shared.fileName();
            });
        });
        sources += own;
    }
    for (const QFileInfo& source : sources) {
        if (source.fileName() == QLatin1String("User.dic"))
            continue;
        const QString target = folder + QLatin1Char('/') + source.fileName();
        const auto installedTime = modified(source.filePath());
        const auto copyTime = modified(target);
        // A missing copy is always made. With the installed file at 200 s, a copy at 150 s is
        // replaced, while one at 200 s or later stays.
        if (!installedTime || (copyTime && !olderThan(*copyTime, *installedTime)))
            continue;
        // A failure ends the preparation, but files already copied keep their stamps and are
        // skipped next time.
        const QString problem = refresh(source.filePath(), *installedTime, target);
        if (!problem.isEmpty())
            return DataFolderProblem{
                folder,
                QStringLiteral("%1 cannot be copied into it: %2").arg(source.fileName(), problem)};
    }
    if (!QDir::setCurrent(folder))
        return DataFolderProblem{folder, QStringLiteral("it cannot be entered")};
    return std::nullopt;
}
