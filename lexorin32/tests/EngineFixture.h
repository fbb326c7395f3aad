// An engine loaded with a small main dictionary and user dictionary, inside a
// test directory of its own.
#pragma once

#include "TempDirTest.h"

#include <lexorin32/Engine.h>

#include <functional>

class EngineFixture : public TempDirTest
{
protected:
    static constexpr std::uint8_t Main = lexorin32::Engine::MainDictionary;
    static constexpr std::uint8_t User = lexorin32::Engine::UserDictionary;

    static const std::vector<std::string>& mainWords();
    static const std::vector<std::string>& userWords();

    void SetUp() override;

    // Calls `next` until it returns the empty text; fails on a runaway list.
    static std::vector<std::string> drain(const std::function<std::string()>& next);
    std::vector<std::string> listAll(std::uint8_t dictionary);

    lexorin32::Engine engine;
};
