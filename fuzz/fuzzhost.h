// What the fuzz targets share: a host whose every yes-or-no answer is a bit
// drawn from the fuzzer's input, which paints every plot requested on a canvas
// that draws nothing (so the plot code sees the values that reached the
// session), and the soundness checks of a session after a step. A check that
// fails stops the process as a crash, which the fuzzer records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/globals.h"
#include "core/host.h"

// A stream of bits taken from the fuzzer's input; once it runs dry every bit
// is 0.
class FuzzBits {
public:
    FuzzBits(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool next();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t bit_ = 0;
};

class FuzzHost : public Host {
public:
    explicit FuzzHost(FuzzBits& bits) : bits_(bits) {}

    // The file the file-open dialog chooses (none: the dialog is cancelled).
    std::optional<std::string> fileToOpen;
    // Answers a page request (none: the page is not shown, false).
    std::function<bool(SESSION&, const PAGEREQUEST&)> onPage;
    int messages = 0;
    int plots = 0;

    void message(const std::string& text) override;
    void information(const std::string& text) override;
    bool question(const std::string& text) override;
    std::optional<std::string> openFile(const std::string& filter) override;
    std::optional<std::string> saveFile() override;
    std::optional<std::string> saveFileAs(const std::string& filter, const std::string& suggestedName) override;
    std::optional<std::string> chooseFolder(const std::string& title) override;
    void showPlot(SESSION& S) override;
    bool requestPage(SESSION& S, const PAGEREQUEST& request) override;

private:
    FuzzBits& bits_;
};

// Stops the process with a message when CONDITION is false.
void fuzzRequire(bool condition, const char* what);

// Every record's count within a series' capacity, its extrapolations within
// the count, and the data flags consistent with the series held.
void checkSessionSound(const SESSION& S);

// Whether VALUES[0 .. COUNT - 1] are all finite.
bool allFinite(const LONGVECTOR& VALUES, std::int32_t COUNT);

// A scratch folder of this process, made on first use.
const std::string& fuzzScratchDir();
