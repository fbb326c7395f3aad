// What the benchmarks read of the process itself, from /proc.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Resident memory of the process, in bytes.
inline long residentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6)) * 1024;
    return 0;
}

// How many files the process holds open.
inline long openFiles()
{
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return static_cast<long>(std::distance(begin(fds), end(fds)));
}
