#include "LineOutput.h"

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

bool LineOutput::flush()
{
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

int LineOutput::finish()
{
    if (!m_closed && !m_error)
        flush();
    if (m_error) {
        std::fprintf(stderr, "lexorin-dict: cannot write the output: %s\n", std::strerror(m_error));
        return 1;
    }
    return 0;
}

} // namespace cli
