// The only door to the user. Routines that must talk to the user (the data
// reader's questions and notices) and the steps that pages and the
// command-line tool run receive a Host: the desktop program answers with
// message boxes, file dialogs, the plot window and its pages, the
// command-line tool from its options, and the tests from a script.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SESSION;

// The pages a step may ask the host to show (see Host::requestPage).
enum class PAGE {
    GETTHEDATA,      // the get-the-data menu
    READTHEDATA,     // the read-the-data dialog
    WIENERPULSE,     // the impulse page of the Wiener-Kolmogorov filters
    TRENDREMOVAL,    // the trend-removal and synthetic-segment dialog
    POLYREGRESSION,  // the polynomial regression dialog
    BANDSTOPPAGE,    // the bandstop page of the deseasonalising filter
};

// What the read-the-data dialog shows filled in when it opens, from the dates
// and the header of a delimited file (still editable, checked as typed text).
struct READDIALOGFILL {
    std::int32_t frequency = 0;  // ANNUAL, QUARTERLY, MONTHLY or OTHER
    std::string year;            // the start year, e.g. "1947" (empty for OTHER)
    std::string part;            // the start quarter ("Q2") or month ("April"); empty for annual data
    std::string name;            // the name of the series (empty: none given)
};

struct PAGEREQUEST {
    PAGE page = PAGE::GETTHEDATA;
    // READTHEDATA: the count of observations the dialog shows when it is not
    // DATABOX.NOPUNCT (a read that stored nothing shows 0); -1 otherwise.
    std::int32_t shownCount = -1;
    // READTHEDATA: the choices it opens with, after a delimited file.
    std::optional<READDIALOGFILL> fill = std::nullopt;
};

class Host {
public:
    virtual ~Host() = default;

    // A plain message box with an OK button. A carriage return (13) in the
    // text is shown as a line break.
    virtual void message(const std::string& text) = 0;
    // An information box with an OK button.
    virtual void information(const std::string& text) = 0;
    // A confirmation box with Yes and No buttons; true for Yes.
    virtual bool question(const std::string& text) = 0;
    // A file-open dialog; filter is in the form "Text files only|*.txt" (empty
    // for no filter). No value when the user cancels.
    virtual std::optional<std::string> openFile(const std::string& filter) = 0;
    // A file-save dialog with no filter and no default name.
    virtual std::optional<std::string> saveFile() = 0;
    // A file-save dialog offering the kinds of file of filter (in the form of
    // openFile's) and proposing suggestedName. A name given without an
    // extension takes that of the kind chosen in the dialog. No value when the
    // user cancels.
    virtual std::optional<std::string> saveFileAs(const std::string& filter, const std::string& suggestedName) = 0;
    // A folder chooser under the given title; no value when the user cancels.
    virtual std::optional<std::string> chooseFolder(const std::string& title) = 0;
    // Shows the full-screen plot window, which draws GRAPHTYPE with LEGEND
    // from the session state, and returns when the user closes it.
    virtual void showPlot(SESSION& S) = 0;
    // Shows one of the program's pages modally over the current one and
    // returns when it closes; true when the page was shown and left as the
    // page's own exit leaves it (the command-line tool answers a page from its
    // options and returns false when those answers were refused, or for a
    // page it cannot answer).
    virtual bool requestPage(SESSION& S, const PAGEREQUEST& request) = 0;
    // The value column of a delimited file to read, among the names of its
    // value columns (in order): its number from 1 as text, or its name; an
    // empty text takes the only column. Asked for every delimited file. No
    // value when the user declines. This default takes the only column and
    // declines when there are several.
    virtual std::optional<std::string> chooseColumn(const std::vector<std::string>& columns)
    {
        if (columns.size() == 1) return std::string();
        return std::nullopt;
    }
};
