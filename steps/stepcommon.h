// The steps: everything a page does that is not widget handling, written as
// plain functions of the session, the host and the values typed, so that the
// pages, the command-line tool and the tests run the very same sequences.
//
// The pattern, for every page:
//
//   - A page (ui/) owns its widgets, layout and key filters. Its handler
//     gathers the texts of its boxes (and the choice of a list row or radio
//     button, as an enum of the steps) and calls one step function:
//
//         void TFsomething::BtnCONTINUEClick()
//         {
//             APPLYSOMETHING(S, host, fromQt(EdtSpan->text()), ...);
//         }
//
//   - The step (steps/, no Qt) takes (SESSION& S, Host& host, typed inputs).
//     It checks the inputs in the document's order and shows the first
//     refusal through host.message (a refused step changes nothing it has not
//     stored on the way); then it acts on the session with the numerical
//     routines (numerics/), sets LEGEND with a caption builder (plot/captions.h)
//     and GRAPHTYPE, fills the data that graph type reads, and calls
//     host.showPlot(S). It returns what the caller needs to know (a bool or
//     an enum of outcomes), never a widget state.
//   - A step that must open another page asks the host for it with
//     host.requestPage(S, {PAGE::...}) (core/host.h): the desktop program makes
//     and shows the page (ui/pagerequests.cpp), the command-line tool answers
//     it from its options or refuses, a test answers from its script. Adding a
//     page that steps may open: a value in PAGE and a case in
//     ui/pagerequests.cpp (and in tests/support/scripted_host.cpp's pageName).
//   - Checks of an edit box that also colour or empty the box take the box as
//     an EntryBox (below); a page passes its QLineEdit as a LineEditBox
//     (ui/pagecommon.h), the command-line tool a SilentBox.
//   - Texts the user sees (messages, captions of the plots a step requests)
//     live with their step as named constants; list rows, labels and button
//     texts are the page's own.
//   - The trendex-cli command of a page builds a session, reads the file with
//     READTHEDATA (steps/getdatasteps.h, through cliReadSeries) and calls the
//     same steps with its console host (app/cli/); a plot the steps request
//     is kept by the console host for `trendex-cli plot`.
//   - Tests of a step need no Qt: tests/steps/ with the ScriptedHost of
//     tests/support/scripted_host.h.
#pragma once

// The message of a box that takes whole numbers only.
extern const char* const MSGINTEGERONLY;  // "Enter integer values only"

// The outcome of checking the text of an entry box.
enum class ENTRYCHECK {
    ACCEPTED,    // a number in range: stored
    NOTNUMBER,   // not a number at all: message, box emptied
    OUTOFRANGE,  // a number out of range: message (the box is emptied or kept as the box decides)
    UNFINISHED,  // a lone sign or point ("-", ".", "-."): the start of a number being typed; nothing stored, no message
};

// Whether the text of an entry is still being typed (a box checked on every
// change) or complete (an option of the command line): a lone sign or point
// is the start of a number in the first case and no number in the second.
enum class TYPING { UNDERWAY, COMPLETE };

// The highest smoothing parameter (lambda) of the Wiener-Kolmogorov and
// frequency-domain pages; one constant, so that a file may include the steps
// of both.
constexpr double MAXSMOOTHING = 20000;

// The edit box whose text a check reads, as far as the check deals with it.
class EntryBox {
public:
    virtual ~EntryBox() = default;
    // The text red (a refused entry) or black.
    virtual void markRefused(bool refused) = 0;
    virtual void empty() = 0;
};

// The box of an entry that has none (the command line).
class SilentBox : public EntryBox {
public:
    void markRefused(bool) override {}
    void empty() override {}
};
