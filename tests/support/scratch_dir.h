// A scratch directory for the tests' files, removed with everything in it
// when the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

class ScratchDir {
public:
    ScratchDir()
    {
        // mkdtemp overwrites the six X's in place, so the pattern is a writable string and holds
        // the real directory name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "trendex-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no scratch directory";
        dir = pattern;
    }
    ~ScratchDir()
    {
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const
    {
        // The stream closes on return, so the caller gets the path of a complete file. Binary mode
        // keeps line ends as given.
        std::ofstream f(path(name), std::ios::binary);
        f << bytes;
        return path(name);
    }
    std::string read(const std::string& name) const
    {
        std::ifstream f(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
    std::size_t entries() const
    {
        std::size_t n = 0;
        // Counts direct entries only; a subfolder counts as one.
        for (auto it = std::filesystem::directory_iterator(dir); it != std::filesystem::directory_iterator(); ++it) ++n;
        return n;
    }
    std::filesystem::path dir;
};
