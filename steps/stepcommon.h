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
//     It checks the inputs in the order the page checks its boxes and shows
//     the first refusal through host.message (a refused step changes nothing it has not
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
//   - A check reads its box's text with the reader of the box's kind (a
//     whole number, a decimal number, a year: steps/typedtext.h) and answers
//     what the reader found with its own messages; no step parses numbers of
//     its own. The keys a box takes are its KeyRule, passed to the one key
//     filter keyPasses (the page's KeyPress handler calls it through
//     filterKey of ui/pagecommon.h).
//   - Texts the user sees (messages, captions of the plots a step requests)
//     live with their step as named constants; list rows, labels and button
//     texts are the page's own. A message that several pages show lives in
//     the table of shared messages below.
//   - The trendex-cli command of a page builds a session, reads the file with
//     READTHEDATA (steps/getdatasteps.h, through cliReadSeries) and calls the
//     same steps with its console host (app/cli/); a plot the steps request
//     is kept by the console host for `trendex-cli plot`.
//   - Tests of a step need no Qt: tests/steps/ with the ScriptedHost of
//     tests/support/scripted_host.h.
//   - Every step that makes components (a trend, residuals, a cycle, a
//     seasonal component, a synthetic segment) ends by describing what it
//     left in the session's series to COMPONENTSMADE (below), the one place
//     that sets the flags the menus read.
#pragma once

#include "core/globals.h"
#include "steps/typedtext.h"

// ---- the messages that several pages share ------------------------------------------
// The one table of them: a message that more than one page (or the command
// line and a page) shows lives here; a message of one page lives with that
// page's steps.
//
// The keys a box refuses (steps/typedtext.h):
extern const char* const MSGINTEGERONLY;      // "Enter integer values only": a box of whole numbers
extern const char* const MSGNUMERICONLY;      // "Enter numeric values only": a box of digits and a point
extern const char* const MSGNONNEGATIVEONLY;  // "Enter non-negative numeric values only"
// The cut-off boxes of the FIR and frequency-filter pages.
extern const char* const MSGNOLOWERCUTOFF;       // "You have yet to specify the lower cut-off point"
extern const char* const MSGNOUPPERCUTOFF;       // "You have yet to specify the upper cut-off point"
extern const char* const MSGCUTOFFINTERVAL;      // "The cut-off point must lie in the interval [0, 180]"
extern const char* const MSGUPPERNOTABOVELOWER;  // "The upper cut-off point must exceed the lower cut-off point"
// An order box of the Wiener-Kolmogorov or frequency-filter page holding no
// whole number: "The filter order must be a whole number from 1 to 15".
extern const char* const MSGORDERNOTNUMBER;
// What a page needs before it acts: the page parameters (the main menu, the
// frequency-filter page), a series read (the main menu, the regression page).
extern const char* const MSGNOPAGEPARAMETERS;  // "There are no page parameters"
extern const char* const MSGNODATAREAD;        // "No data have yet been read"
// A second synthetic segment (the get-the-data menu, the trend-removal
// dialog): "The data have already been extrapolated".
extern const char* const MSGALREADYEXTRAPOLATED;

// The key rules of the boxes of whole numbers and of decimal numbers that
// refuse a key with the two messages above (a box with a message of its own
// has its rule with its page's steps).
extern const KeyRule integerKeys;  // digits; MSGINTEGERONLY
extern const KeyRule numericKeys;  // digits and the point; MSGNUMERICONLY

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

// ---- the component flags ----------------------------------------------------------------
// What an action left in the session's component series, as COMPONENTSMADE
// reads it.
struct COMPONENTS {
    // The trend the action made: none (the earlier trend, its residuals and
    // their flags stay as they were); one kept in TRENDVECTOR; or one taken
    // off the data but not kept (the end-year line of the Christiano-
    // Fitzgerald filter).
    enum class TREND { NONE, KEPT, NOTKEPT } trend = TREND::NONE;
    // The trend is the fitted polynomial, or that polynomial plus a cycle
    // (the frequency filters of polynomial residuals): RESIDUEVEC holds the
    // polynomial residuals, and the frequency filters may filter them again.
    bool onPolynomial = false;
    // RESIDUEVEC holds the deviations from the trend made (from its
    // polynomial, with onPolynomial).
    bool residuals = false;
    // PLOTVECTOR holds RESIDUEVEC less CYCLEVEC (FOURIERRESBOX): the
    // deviations from the polynomial plus the cycle.
    bool fourierResiduals = false;
    // PLOTVECTOR was overwritten (with a cycle, a component or the
    // residuals, for a plot): the Fourier residuals it held are gone.
    bool plotOverwritten = false;
    // What CYCLEVEC holds: what it held; a cycle the action made; or a copy
    // of an extended series arranged for its picture.
    enum class CYCLE { UNTOUCHED, MADE, DISPLAY } cycle = CYCLE::UNTOUCHED;
    // The action is no filter (the polynomial fit, a segment); a filter that
    // makes no seasonal component (the seasonal component and adjusted
    // series of another filter go); or one that makes them (SEASONVEC, and
    // the adjusted series in TRENDVECTOR).
    enum class FILTER { NONE, NONSEASONAL, SEASONAL } filter = FILTER::NONE;
};

// The rule for the component flags, applied after every action that makes
// components (the polynomial fit, every filter, a synthetic segment):
//   - after an action that makes a trend, the residual flags describe
//     deviations from that trend and nothing else: WEHAVETRENDRESIDUALS
//     (RESIDUEVEC), WEHAVEAPOLYTREND and WEHAVEPOLYRESIDUALS (the trend is
//     the polynomial, alone or plus a cycle) and WEHAVEFOURIERRESIDUALS (the
//     deviations from polynomial plus cycle); the residuals of an earlier
//     trend, and a synthetic segment added to them (DATAEXTRAPOLATED), are
//     no longer offered;
//   - a flag is set only while its series is the one the menus offer under
//     that name: WEHAVEATRENDCYCLE while TRENDVECTOR holds the trend,
//     WEHAVEDEASONALISEDDATA while it holds the adjusted series,
//     WEHAVEABUSINESSCYCLE while CYCLEVEC holds a cycle (an action that
//     leaves CYCLEVEC alone leaves the flag), WEHAVEFOURIERRESIDUALS while
//     PLOTVECTOR holds the Fourier residuals, WEHAVESEASONALCOMPONENT while
//     SEASONVEC holds the component of the latest filter (another filter ends
//     it; the polynomial fit and a segment do not).
// The numerical routines set some of these flags themselves, as they always
// have; the rule runs after them and decides every flag the action concerns.
void COMPONENTSMADE(SESSION& S, const COMPONENTS& MADE);
