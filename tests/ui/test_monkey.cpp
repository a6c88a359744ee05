// The monkey test: every page, opened through the scripted page host, gets a
// long, seeded and reproducible sequence of random clicks on its buttons and
// list rows, key presses, typed and pasted texts, while the host answers its
// questions and file dialogs at random (the held sample files, a missing
// file, cancel). The pages that the steps open over it are driven the same
// way, and every plot asked for is painted. After every event the session
// must be sound (see sessionFault).
//
// TRENDEX_MONKEY_SEED and TRENDEX_MONKEY_EVENTS (events per page) replace the
// seed and the length of the run for long local runs.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plot/graph.h"
#include "tests/support/recording_canvas.h"
#include "tests/ui/ui_fixture.h"
#include "ui/bandstop.h"
#include "ui/comparefilters.h"
#include "ui/datatransforms.h"
#include "ui/finitefilters.h"
#include "ui/freqfilters.h"
#include "ui/freqlist.h"
#include "ui/getdata.h"
#include "ui/hamiltonfilters.h"
#include "ui/mainpage.h"
#include "ui/pagecommon.h"
#include "ui/pageparams.h"
#include "ui/periodgram.h"
#include "ui/plotdata.h"
#include "ui/polyregress.h"
#include "ui/polyweights.h"
#include "ui/readdata.h"
#include "ui/saveandexit.h"
#include "ui/startpage.h"
#include "ui/varismooth.h"
#include "ui/wienerfilters.h"
#include "ui/wienerpulse.h"

namespace {

constexpr std::uint32_t DEFAULTSEED = 1789;
constexpr int DEFAULTEVENTS = 400;  // per page opened by the test
constexpr int NESTEDEVENTS = 30;    // at most, per page opened over another
constexpr int DEEPESTPAGE = 6;      // pages deeper than this close at once
constexpr std::int32_t CAPACITY = MAXARRAY + 1;

int environmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

// A series is sound when its count lies within the capacity and its values
// over the count are finite.
std::string seriesFault(const char* what, const RBOX& box, const LONGVECTOR& x)
{
    if (box.NOPUNCT < 1 || box.NOPUNCT > CAPACITY)
        return std::string(what) + " flagged with " + std::to_string(box.NOPUNCT) + " points";
    for (std::int32_t t = 0; t < box.NOPUNCT; ++t)
        if (!std::isfinite(x[t])) return std::string(what) + " not finite at " + std::to_string(t);
    return {};
}

// The components a step has just written, compared with those after the
// previous event.
struct Components {
    LONGVECTOR trend, residue, cycle, plot;
    std::int32_t trendPoints = 0;
    void take(const SESSION& S)
    {
        trend = S.TRENDVECTOR;
        residue = S.RESIDUEVEC;
        cycle = S.CYCLEVEC;
        plot = S.PLOTVECTOR;
        trendPoints = S.TRENDBOX.NOPUNCT;
    }
};

bool sameSeries(const LONGVECTOR& a, const LONGVECTOR& b, std::int32_t n)
{
    for (std::int32_t t = 0; t < n; ++t)
        if (a[t] != b[t] && !(std::isnan(a[t]) && std::isnan(b[t]))) return false;
    return true;
}

// Whether trend plus the deviations give the data back over n points, to the
// rounding of the subtraction that made one of them from the other.
bool addsUp(const LONGVECTOR& data, const LONGVECTOR& trend, const LONGVECTOR& deviations, std::int32_t n)
{
    constexpr double EPS = std::numeric_limits<double>::epsilon();
    for (std::int32_t t = 0; t < n; ++t) {
        const double tol = 4 * EPS * (std::abs(data[t]) + std::abs(trend[t]) + std::abs(deviations[t]));
        if (!(std::abs(trend[t] + deviations[t] - data[t]) <= tol)) return false;
    }
    return true;
}

// What is unsound in the session after an event (empty when it is sound):
// the count of points outside 0 .. capacity, data flagged without a series,
// a component flagged without a finite series of its count, or a trend just
// made whose deviations (residuals, cycle or Fourier residuals, whichever
// the filter wrote) do not add up with it to the data.
std::string sessionFault(const SESSION& S, const Components& before)
{
    if (S.DATABOX.NOPUNCT < 0 || S.DATABOX.NOPUNCT > CAPACITY) return "data count " + std::to_string(S.DATABOX.NOPUNCT);
    if (S.THEREISDATA) {
        if (auto f = seriesFault("data", S.DATABOX, S.DATAVECTOR); !f.empty()) return f;
    }
    struct Flagged {
        bool flag;
        bool needsData;  // cleared by a session start, so never set without a series read
        const char* what;
        const RBOX& box;
        const LONGVECTOR& x;
    };
    // The polynomial trend, its residuals and the Fourier residuals outlive a
    // session start (only a read, or a plot reusing PLOTVECTOR, clears them).
    constexpr bool NEEDSDATA = true;
    constexpr bool KEPTATSTART = false;
    const Flagged components[] = {
        {S.WEHAVEAPOLYTREND, KEPTATSTART, "polynomial trend", S.TRENDBOX, S.TRENDVECTOR},
        {S.WEHAVEATRENDCYCLE, NEEDSDATA, "trend", S.TRENDBOX, S.TRENDVECTOR},
        {S.WEHAVEPOLYRESIDUALS, KEPTATSTART, "polynomial residuals", S.RESIDUEBOX, S.RESIDUEVEC},
        {S.WEHAVETRENDRESIDUALS, NEEDSDATA, "residuals", S.RESIDUEBOX, S.RESIDUEVEC},
        {S.WEHAVEABUSINESSCYCLE, NEEDSDATA, "business cycle", S.CYCLEBOX, S.CYCLEVEC},
        {S.WEHAVESEASONALCOMPONENT, NEEDSDATA, "seasonal component", S.SEASONBOX, S.SEASONVEC},
        {S.WEHAVEDEASONALISEDDATA, NEEDSDATA, "adjusted series", S.TRENDBOX, S.TRENDVECTOR},
        {S.WEHAVEFOURIERRESIDUALS, KEPTATSTART, "Fourier residuals", S.FOURIERRESBOX, S.PLOTVECTOR},
    };
    for (const Flagged& c : components) {
        if (!c.flag) continue;
        if (c.needsData && !S.THEREISDATA) return std::string(c.what) + " flagged without data";
        if (auto f = seriesFault(c.what, c.box, c.x); !f.empty()) return f;
    }
    // A trend just made, from the data as they are now.
    const std::int32_t n = S.TRENDBOX.NOPUNCT;
    const bool newTrend = n != before.trendPoints || !sameSeries(S.TRENDVECTOR, before.trend, n);
    if (S.WEHAVEATRENDCYCLE && newTrend && n == S.DATABOX.NOPUNCT) {
        if (!addsUp(S.DATAVECTOR, S.TRENDVECTOR, S.RESIDUEVEC, n) &&
            !addsUp(S.DATAVECTOR, S.TRENDVECTOR, S.CYCLEVEC, n) &&
            !addsUp(S.DATAVECTOR, S.TRENDVECTOR, S.PLOTVECTOR, n))
            return "the new trend and its deviations do not add up to the data";
    }
    return {};
}

// Text typed or pasted into a box: digits, signs, points, letters, blanks and
// other junk, now and then very long.
std::string randomText(std::mt19937& random)
{
    static const std::string alphabet = "0123456789+-.eE,;:/ xAbZ\t%$()*#";
    static const std::vector<std::string> words = {"",    "0",    "-1",   "1e309", "3.5",  "2501",
                                                   "nan", "-0.0", "inf",  "12",    "1600", "4",
                                                   ".",   "+",    "1..2", "180",   "-180", "999999999999999999999"};
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 4) return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
    const int length = kind == 9 ? std::uniform_int_distribution<int>(200, 3000)(random)
                                 : std::uniform_int_distribution<int>(1, 8)(random);
    std::string text;
    for (int k = 0; k < length; ++k)
        text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
}

template <class W>
std::vector<W*> visibleChildren(QDialog& page)
{
    std::vector<W*> out;
    for (W* w : page.findChildren<W*>())
        if (w->isVisible() && w->isEnabled()) out.push_back(w);
    return out;
}

class Monkey : public UiTest {
protected:
    ScratchFiles files;
    std::mt19937 random;
    Components last;
    std::string fault;  // the first unsound state met, with where it was met
    std::uint32_t seed = 0;
    long eventCount = 0;
    int depth = 0;

    Monkey()
    {
        seed = static_cast<std::uint32_t>(environmentNumber("TRENDEX_MONKEY_SEED", DEFAULTSEED));
        random.seed(seed);
        HostScript::RandomAnswers answers;
        answers.engine.seed(seed + 1);
        const std::string data = TRENDEX_TEST_DATA;
        answers.openChoices = {data + "/nile-flow-annual-1871.txt",
                               data + "/cli-long.txt",
                               data + "/cli-header.txt",
                               data + "/cli-glued.txt",
                               data + "/cli-garbage.bin",
                               data + "/cli-overflow.txt",
                               data + "/cli-indexed-crlf.txt",
                               data + "/cli-joined-thousands.txt",
                               data + "/cli-six-headers.txt",
                               files.path("missing.txt")};
        answers.folder = files.dir.string();
        host.randomAnswers = answers;
        // Every plot is painted as the plot window paints it.
        host.onPlot = [](SESSION& s) {
            ACTIVATEPLOT(s, 1920, 1080);
            RecordingCanvas canvas;
            PAINTGRAPH(s, canvas);
        };
        // Ending the program leaves every page, as leaving every event loop
        // does, without ending the test program's own loop.
        setProgramEnd([] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* page = qobject_cast<QDialog*>(top); page != nullptr && page->isVisible()) page->close();
        });
        for (const char* name :
             {"TFstartpage",      "TFmainpage",      "TFpageparams",    "TFgetdata",         "TFreaddata",
              "TFdatatransforms", "TFplotdata",      "TFperiodgram",    "TFpolyregress",     "TFpolyweights",
              "TFvarismooth",     "TFfinitefilters", "TFwienerfilters", "TFwienerpulse",     "TFfreqfilters",
              "TFfreqlist",       "TFbandstop",      "TFsaveandexit",   "TFhamiltonfilters", "TFcomparefilters"})
            host.onPage[name] = [this](QDialog& page) { drive(page, NESTEDEVENTS); };
    }

    ~Monkey() override { setProgramEnd({}); }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // A session to start from: with or without page parameters, and with no
    // series or a random walk (with a season now and then) of a random length
    // from 1 point to the capacity.
    void randomSession()
    {
        STARTSESSION(S);
        if (pick(4) != 0) {
            S.BOXWIDTH = 18;
            S.BOXHEIGHT = 12;
            PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
        }
        if (pick(4) == 0) return;
        static const std::int32_t lengths[] = {1, 2, 3, 5, 8, 13, 17, 40, 101, 400, CAPACITY};
        static const std::int32_t frequencies[] = {ANNUAL, QUARTERLY, MONTHLY, OTHER};
        const std::int32_t n = lengths[pick(std::size(lengths))];
        const std::int32_t f = frequencies[pick(std::size(frequencies))];
        std::normal_distribution<double> step(0.5, 2.0);
        double level = 100;
        loadSeries(
            S, n,
            [&](std::int32_t t) {
                level += step(random);
                return level + (f == ANNUAL || f == OTHER ? 0.0 : 5.0 * std::sin(2 * std::numbers::pi * t / f));
            },
            f);
        S.STARTDATE.DATAFREQUENCY = f;
        S.ENOUGHDATA = n >= ENOUGHPOINTS;
        S.DATANAME = "walk";
    }

    // One random event on the page.
    void act(QDialog& page)
    {
        const auto buttons = visibleChildren<QAbstractButton>(page);
        const auto lists = visibleChildren<QListWidget>(page);
        const auto boxes = visibleChildren<QLineEdit>(page);
        const int kind = pick(20);
        if (kind < 6 && !buttons.empty()) {
            QTest::mouseClick(buttons[pick(static_cast<int>(buttons.size()))], Qt::LeftButton);
        } else if (kind < 11 && !lists.empty()) {
            QListWidget* list = lists[pick(static_cast<int>(lists.size()))];
            if (list->count() == 0) return;
            const QRect rect = list->visualItemRect(list->item(pick(list->count())));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        } else if (kind < 15 && !boxes.empty()) {
            QLineEdit* box = boxes[pick(static_cast<int>(boxes.size()))];
            box->setFocus();
            if (pick(3) == 0) box->selectAll();
            QTest::keyClicks(box, QString::fromStdString(randomText(random)));
        } else if (kind < 16 && !boxes.empty()) {
            QLineEdit* box = boxes[pick(static_cast<int>(boxes.size()))];
            box->setFocus();
            QApplication::clipboard()->setText(QString::fromStdString(randomText(random)));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Tab,  Qt::Key_Backspace,
                                           Qt::Key_Escape, Qt::Key_Delete,   Qt::Key_Up,   Qt::Key_Down,
                                           Qt::Key_Space,  Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr || target->window() != &page) target = &page;
            if (pick(2) == 0) {
                QTest::keyClick(target, keys[pick(std::size(keys))]);
            } else {
                static const std::string typed = "0123456789sStTqQ.-+xyz";
                QTest::keyClick(target, typed[pick(static_cast<int>(typed.size()))]);
            }
        }
    }

    // Random events on a shown page until it closes, the budget is spent or
    // the session turns unsound.
    void drive(QDialog& page, int budget)
    {
        ++depth;
        if (depth <= DEEPESTPAGE) {
            for (int k = 0; k < budget && page.isVisible() && fault.empty(); ++k) {
                act(page);
                QApplication::processEvents();
                ++eventCount;
                if (auto f = sessionFault(S, last); !f.empty()) {
                    std::ostringstream where;
                    where << f << " (seed " << seed << ", event " << eventCount << ", on "
                          << page.metaObject()->className() << ")";
                    // What the host saw last, to follow the run.
                    const std::size_t shown = std::min<std::size_t>(host.events.size(), 8);
                    for (std::size_t e = host.events.size() - shown; e < host.events.size(); ++e)
                        where << "\n  host: " << host.events[e].text.substr(0, 120);
                    fault = where.str();
                }
                last.take(S);
                // The record of a long run would only grow.
                if (host.events.size() > 1000) host.clear();
            }
        }
        --depth;
    }

    // Opens the page of each opening through the host, over a random
    // session, and drives it for events until the budget is spent.
    void run(const std::function<void(int events)>& openOnce)
    {
        const int events = environmentNumber("TRENDEX_MONKEY_EVENTS", DEFAULTEVENTS);
        const long end = eventCount + events;
        while (eventCount < end && fault.empty()) {
            randomSession();
            last.take(S);
            const long before = eventCount;
            openOnce(static_cast<int>(end - eventCount));
            if (eventCount == before) ++eventCount;  // a page that closes at once
        }
        EXPECT_EQ(fault, "");
    }

    template <class PAGE>
    void monkeyOn()
    {
        run([this](int events) {
            PAGE page(S, host);
            host.onPage[page.metaObject()->className()] = [this, events](QDialog& p) { drive(p, events); };
            host.showPage(page);
            host.onPage[page.metaObject()->className()] = [this](QDialog& p) { drive(p, NESTEDEVENTS); };
        });
    }
};

}  // namespace

TEST_F(Monkey, StartPage) { monkeyOn<TFstartpage>(); }
TEST_F(Monkey, MainPage) { monkeyOn<TFmainpage>(); }
TEST_F(Monkey, PageParameters) { monkeyOn<TFpageparams>(); }
TEST_F(Monkey, GetTheData) { monkeyOn<TFgetdata>(); }
TEST_F(Monkey, ReadTheData) { monkeyOn<TFreaddata>(); }
TEST_F(Monkey, DataTransforms) { monkeyOn<TFdatatransforms>(); }
TEST_F(Monkey, PlotTheData) { monkeyOn<TFplotdata>(); }
TEST_F(Monkey, Periodogram) { monkeyOn<TFperiodgram>(); }
TEST_F(Monkey, PolynomialRegression) { monkeyOn<TFpolyregress>(); }
TEST_F(Monkey, VariableSmoothing) { monkeyOn<TFvarismooth>(); }
TEST_F(Monkey, FiniteFilters) { monkeyOn<TFfinitefilters>(); }
TEST_F(Monkey, WienerFilters) { monkeyOn<TFwienerfilters>(); }
TEST_F(Monkey, WienerImpulse) { monkeyOn<TFwienerpulse>(); }
TEST_F(Monkey, HamiltonFilters) { monkeyOn<TFhamiltonfilters>(); }
TEST_F(Monkey, CompareFilters) { monkeyOn<TFcomparefilters>(); }
TEST_F(Monkey, FrequencyFilters) { monkeyOn<TFfreqfilters>(); }
TEST_F(Monkey, FrequencyList) { monkeyOn<TFfreqlist>(); }
TEST_F(Monkey, Bandstop) { monkeyOn<TFbandstop>(); }
TEST_F(Monkey, SaveAndExit) { monkeyOn<TFsaveandexit>(); }

TEST_F(Monkey, PolynomialWeights)
{
    run([this](int events) {
        // The regression page opens it only when a series has been read.
        while (!S.THEREISDATA) randomSession();
        TFpolyweights page(S, host, 1 + pick(6));
        host.onPage["TFpolyweights"] = [this, events](QDialog& p) { drive(p, events); };
        host.showPage(page);
        host.onPage["TFpolyweights"] = [this](QDialog& p) { drive(p, NESTEDEVENTS); };
    });
}
