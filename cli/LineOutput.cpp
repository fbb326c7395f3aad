#include "LineOutput.h"

#include "Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {
constexpr std::size_t BlockSize = 64 * 1024;
}

bool LineOutput::writeLine(std::span<const std::string_view> words)
{
    if (m_closed || m_error)
        return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        m_buffer.append(words[i]);
        m_buffer.push_back(i + 1 < words.size() ? ' ' : '\n');
    }
    return m_buffer.size() < BlockSize || flush();
}

bool LineOutput::write(std::string_view text)
{
    if (m_closed || m_error)
        return false;
    m_buffer.append(text);
    return m_buffer.size() < BlockSize || flush();
}

bool LineOutput::flush()
{
    if (m_closed || m_error)
        return false;
    std::size_t done = 0;
    while (done < m_buffer.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, m_buffer.data() + done, m_buffer.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // SIGPIPE is ignored (main.cpp): a closed pipe shows up as EPIPE.
            if (errno == EPIPE)
                m_closed = true;
            else
                m_error = errno;
            m_buffer.clear();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    m_buffer.clear();
    return true;
}

namespace {

int statusAfter(int error)
{
    if (error == 0 || error == EPIPE)
        return 0;
    say(std::string("cannot write the output: ") + std::strerror(error));
    return OutputFailed;
}

} // namespace

int LineOutput::finish()
{
    flush();
    return statusAfter(m_error);
}

int finishStandardOutput()
{
    // A write that failed just before (a long --help text fills the buffer)
    // has left its errno: a full disk, a reader gone.
    const int earlier = std::ferror(stdout) ? errno : 0;
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    return statusAfter(errno != 0 ? errno : earlier != 0 ? earlier : EIO);
}

} // namespace cli
