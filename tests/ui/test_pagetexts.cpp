// Every fixed text of every page, against the texts of the program's
// description written out here: window captions, labels, static texts, group
// titles, radio buttons, check boxes, buttons and list rows.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <memory>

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
#include "ui/pageparams.h"
#include "ui/periodgram.h"
#include "ui/plotdata.h"
#include "ui/plotscreen.h"
#include "ui/polyregress.h"
#include "ui/polyweights.h"
#include "ui/readdata.h"
#include "ui/saveandexit.h"
#include "ui/startpage.h"
#include "ui/varismooth.h"
#include "ui/wienerfilters.h"
#include "ui/wienerpulse.h"

namespace {

// Lines joined by line breaks; "" for an empty line.
std::string lines(std::initializer_list<const char*> parts)
{
    // The parts are joined with a line break between neighbours and none at the end: {"a", "",
    // "b"} gives a, an empty line and b. An empty last part therefore leaves the text ending in a
    // line break, which is how a list with an empty last row is written in the table. An empty
    // list of parts gives an empty string.
    std::string out;
    // A separate flag is needed because the text built so far may be empty even after the first
    // part. With {"", "x"} the result must be a line break followed by x; a test for an empty out
    // would drop that break.
    bool first = true;
    for (const char* p : parts) {
        // The break goes in front of a part, not behind it, so the last part needs no special
        // treatment and nothing has to be trimmed afterwards.
        if (!first) out += "\n";
        out += p;
        // Cleared after each part, including an empty one, so that an empty first part still
        // counts as a line.
        first = false;
    }
    return out;
}

// One widget to look up and the text it must show. Labels, buttons, group boxes and lists share
// this one form because the comparison is made on a single string, whatever the kind of widget.
struct Control {
    // The Qt object name, matched with its exact case. Names need to be distinct within one page
    // only; BtnRETURN, for instance, occurs on many pages. A plain pointer is enough because the
    // table fills it with string literals, which live as long as the program.
    const char* name;
    // An owning string, since many entries come from lines(), whose result is a temporary; a
    // pointer into it would dangle once the table is built. An empty text is a real expectation:
    // the widget must exist and show nothing, as with the untitled GroupBox1 on some pages.
    std::string text;
};

// One row for each page, in the order page, make, show, caption, controls. The rows are filled by
// position, so a field added or moved here means changing every row of the table.
struct PageTexts {
    // The class name of the dialog. It serves twice, as the label of a failure and as the name the
    // built object itself must report, so a row whose factory builds the wrong page is caught.
    const char* page;
    // Builds the page on demand. A function is used because the constructors differ: TFpolyweights
    // takes a degree, here 2, besides the session and the host. The result is held as a QDialog,
    // which is all the loop needs, and the caller owns it. Nothing is built while the table is
    // being filled; the call comes later, once the session flags are set.
    std::function<std::unique_ptr<QDialog>(SESSION&, PageHost&)> make;
    // False for TFreaddata, TFfreqfilters, TFfreqlist and TFplotScreen, whose texts are compared
    // as the constructor leaves them. For the first two, opening would replace some of the texts
    // listed. A page with a list needs true, or its list would be compared before it has rows.
    bool show;  // shown first: the lists are built when the page opens
    // The whole window title, compared exactly. It is kept apart from the controls because it
    // belongs to the dialog itself and cannot be found as a child; the heading inside the page is
    // a separate label and may differ, as "Main Page" and "THE MAIN DIRECTORY" do.
    std::string caption;
    // Only the widgets listed here are looked up, so a control added to a page stays unchecked
    // until it gets an entry. Their order does not affect the result, only the order of the
    // reports.
    std::vector<Control> controls;
};

}  // namespace

// The fixture adds nothing to its base. It cannot be called PageTexts, because the struct of that
// name in the unnamed namespace is visible here as well and the name would be ambiguous.
class PageTextsTest : public UiTest {};

// A single test walks through all the pages with one session and one host. What a page writes into
// the session is thus still there for the next one, and the order of the table can matter.
TEST_F(PageTextsTest, EveryFixedTextOfEveryPage)
{
    // Texts must match character for character, so spelling, double blanks and blanks at the end
    // of a line all count, as in "domain. ". A change of wording on a page has to be repeated
    // here. The ampersand marks the shortcut letter of a button and is part of its text. Each ""
    // within a list is an empty row between two items. Neighbouring literals without a comma, as
    // in the long text of TFreaddata, are joined by the language into one line without a break.
    const std::vector<PageTexts> pages = {
        {"TFstartpage",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFstartpage>(s, h); },
         true,
         "Start Page",
         {{"StaticText1", lines({"TRENDEX",
                                 "",
                                 "This program investigates some frequency-domain filtering methods by",
                                 "comparing  their effects  with those  of  other filters. The filters",
                                 "of Baxter and King  and of  Christiano and Fitzgerald  are used  for",
                                 "comparison. These  are truncated  versions  of  the ideal frequency",
                                 "selective filter. The Henderson  filter, the  Butterworth filter and",
                                 "the Hodrick-Prescott filter are also demonstrated.",
                                 "",
                                 "There are several alternative ways of accommodating  the trends that",
                                 "are  typical of economic time series. Two of the methods require the",
                                 "data to be reduced to stationarity by differencing before filtering.",
                                 "In the first method, ordinary filters are applied to the differenced",
                                 "data and, thereafter, the filtered sequences are re-inflated via the",
                                 "summation operator, which is the inverse of the difference operator.",
                                 "",
                                 "In the second method, the filter that  is applied to the differenced",
                                 "data is formed from  a highpass  or  bandpass filter by removing  an",
                                 "implicit difference operator  contained therein. With the removal of",
                                 "this operator from  the filter, there is no  need to  re-inflate the",
                                 "data after it has been filtered."})},
          {"BtnCLOSE", "&CLOSE"},
          {"BtnPROCEED", "&PROCEED"}}},
        {"TFmainpage",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFmainpage>(s, h); },
         true,
         "Main Page",
         {{"TitleLabel", "THE MAIN DIRECTORY"},
          {"ListMain", lines({"1. Page Parameters",
                              "",
                              "2. Get the Data, Transform the Data",
                              "",
                              "3. Plot the Series",
                              "",
                              "4. Periodogram Analysis",
                              "",
                              "5. Polynomial Regression",
                              "",
                              "6. Variable Smoothing",
                              "",
                              "7. FIR Finite Impulse Response Filters",
                              "",
                              "8. Wiener-Kolmogorov Filters",
                              "",
                              "9. Frequency-Domain Filters",
                              "",
                              "S. Save and Exit",
                              "",
                              "H. Hamilton, One-Sided HP, Comparisons"})},
          {"AdviceLabel", "Select an item from the ListBox or type a number"},
          {"BtnRETURN", "&RETURN"}}},
        {"TFpageparams",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFpageparams>(s, h); },
         true,
         "Page Parameters",
         {{"lblPageParams", "PAGE PARAMETERES"},
          {"StaticText1",
           lines({"Specify the frame surrounding the graph.", "6cm x 4cm <= width x height <= 18cm x 12cm.", "",
                  "For two diagrams per page use 9cm times 6cm", "For three diagrams per page use 9cm x 3.75cm "})},
          {"lblWidth", "Specify the width"},
          {"lblHeight", "Specify the height"},
          {"CheckBxPostScript", "Generate the PostScript code"},
          {"GroupBox1", ""},
          {"RadioBtnEPS", "Encapsulated PostScript"},
          {"RadioBtnTextures", "Textures Format"},
          {"BtnRETURN", "&RETURN"}}},
        {"TFgetdata",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFgetdata>(s, h); },
         true,
         "Get the Data",
         {{"Label1", "GET THE DATA"},
          {"ListData", lines({"1. Read the Data", "", "2. Plot the Data", "", "3. Transform the Data", "",
                              "4. Discard Some Data", "", "5. Extrapolate and/or Taper the Data", "",
                              "6. Discard the Extrapolations", "", "7. Plot the Periodogram"})},
          {"AdviceLabel", "Select an item from the ListBox"},
          {"BtnRETURN", "&RETURN"}}},
        // The design-time texts: the dialog replaces the date labels when it opens.
        {"TFreaddata",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFreaddata>(s, h); },
         false,
         "Read the Data",
         {{"Label3", "READ THE DATA"},
          {"LblNOPUNCT", "The total number of data points is"},
          {"Label1", "Specify the Data Frequency"},
          {"GroupBox1", "Data Frequency"},
          {"RadioBtnAnnual", "  Annual"},
          {"RadioBtnQuarter", "  Quarterly"},
          {"RadioBtnMonthly", "  Monthly"},
          {"RadioBtnOther", "  Other"},
          {"LblStartDate", "Specify the Start Date"},
          {"LblBeginYear", "Beginning Year"},
          {"LblYearEg", "For example, 1984"},
          {"LblMonthOrQuarter", "Beginning Quarter"},
          {"LblQuartOrMonthEg", "Q1, Q2, Q3, or Q4"},
          {"StaticText1",
           "By default, the data  will be described as <<an unidentified data sequence>>. An "
           "alternative description can be entered in the EditBox below."},
          {"Label4", "Enter an alternatve name for the data:"},
          {"BtnRETURN", "&RETURN"}}},
        {"TFsaveandexit",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFsaveandexit>(s, h); },
         true,
         "Save and Exit",
         {{"LblAdvice", "SAVE AND EXIT"},
          {"SaveList", lines({"(d) Save the data to a file", "", "(t) Save the trend to a file", "",
                              "(r) Save the trend residuals to a file", "", "(f) Save the Fourier residuals to a file",
                              "", "(s) Save the seasonal component to a file", "",
                              "(a) Save the seasonally-adjusted data to a file", ""})},
          {"Label2", "Select an item from the ListBox or type a letter"},
          {"BtnRETURN", "&RETURN"},
          {"BtnCLOSE", "&CLOSE"}}},
        {"TFdatatransforms",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFdatatransforms>(s, h); },
         true,
         "Data Transforms",
         {{"TitleLabel", "TRANSFORM THE DATA"},
          {"TransformList", lines({"1. Subtract the Mean from the Data", "", "2. Take Differences", "",
                                   "3. Take Natural Logarithms", "", "4. Take Anti-logarithms"})},
          {"AdviceLabel", "Select an item From the ListBox or type a number"},
          {"BtnRETURN", "&RETURN"}}},
        {"TFplotdata",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFplotdata>(s, h); },
         true,
         "Plot the Series",
         {{"LblCaption", "PLOT THE SERIES"},
          {"LstSeriesPlot", lines({"(d) Plot the Data", "", "(t) Plot the Trend Component", "",
                                   "(r) Plot the Polynomial Trend Residuals", "", "(b) Plot the Business Cycle", "",
                                   "(s) Plot Seasonal Component", "", "(a) Plot the seasonally-adjusted data", ""})},
          {"BtnRETURN", "&RETURN"}}},
        {"TFperiodgram",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFperiodgram>(s, h); },
         true,
         "Periodogram Analysis",
         {{"LblAdvice", "PERIODOGRAM ANALYSIS"},
          {"ListPeriogram",
           lines({"(d) Plot the Peridogram of the Data", "", "(t) Plot the Peridogram of the Trend Component", "",
                  "(b) Plot the Peridogram of the Business Cycle", "",
                  "(s) Plot the Peridogram of the Seasonal Component", "",
                  "(r) Plot the Peridogram of the Polynomial Trend Residuals", "",
                  "(f) Plot the Peridogram of the Fourier Residuals", ""})},
          {"AdviceLabel", "Select an item from the ListBox or type a number"},
          {"BtnRETURN", "&RETURN"}}},
        {"TFpolyregress",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFpolyregress>(s, h); },
         true,
         "Polynomial Regression",
         {{"TitleLabel", "POLYNOMIAL REGRESSION"},
          {"GroupBoxCriterion", "Regression Criterion"},
          {"RadioBtnOLS", "Fit by Ordinary Least-Squares Regression"},
          {"RadioBtnWLS", "Fit by Weighted Least-Squares Regression"},
          {"LblDegree", "Degree of the Polynomial"},
          {"StaticText1", lines({"Regression Coefficients, (associated  ", "with rising powers of the time index)"})},
          {"BtnCONTINUE", "&CONTINUE"},
          {"BtnRETURN", "&RETURN"}}},
        {"TFpolyweights",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFpolyweights>(s, h, 2); },
         true,
         "Fpolyweights",
         {{"TitleLabel", "WEIGHTED LEAST-SQUARES POLYNOMIAL REGRESSION"},
          {"StaticText1", lines({"To ensure that there are no radical disjunctions in the periodic ",
                                 "extension of the detrended data, the fitted polynomial should pass ",
                                 "through the midst of the scatter of points at the ends of the sample.",
                                 "To achieve this, the polynomial is fitted by weighted least-squares ",
                                 "regression, where the maximum weights are at the ends of the sample.", "",
                                 "The user is asked to specify the maximum and the minimum weights, the",
                                 "the latter being unity by default. They are also asked to choose a ",
                                 "U-shaped profile for the weights with an interpolated middle segment",
                                 "segment at the minimum weight."})},
          {"GroupBoxWeights", "Weighting Functions"},
          {"RadioBtnUniformWgts", "Uniform Function"},
          {"RadioBtnCosineWgts", "Cosine Bell Function"},
          {"RadioBtnQuadraticWgts", "Quadratic Function"},
          {"RadioBtnCastleWeights", "Crenellated Function"},
          {"LblMinWgt", "Minimum Weight"},
          {"LblMaxWgt", "Maximum Weight"},
          {"LblMidSegment", "Mid Segment percent"},
          {"BtnRETURN", "&RETURN"},
          {"BtnCONTINUE", "&CONTINUE"}}},
        {"TFfinitefilters",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFfinitefilters>(s, h); },
         true,
         "Ffinitefilters",
         {{"TitleLabel", "FINITE IMPULSE RESPONSE (FIR) FILTERS"},
          {"StaticText1",
           lines({"A finite impulse response (FIR) filter of 2M + 1 coefficients cannot",
                  "process the first M and the final M points of the data sequence. This",
                  "affects the filter of Baxter and King.", "",
                  "The filter of Christiano and Fitzgerald overcomes the problem by ", "extrapolating the sample.", "",
                  "The Henderson filter truncates the coefficient sequence as it reaches",
                  "the ends of the sample and it modifies the remaining coefficients.", "",
                  "The binomial filter avoids the problem by operating in the frequency", "domain. "})},
          {"RadioBtnHenderson", "Henderson Filter"},
          {"RadioBtnBaxterKing", "Baxter-King Filter"},
          {"RadioBtnChristFitz", "Christiano-Fitzgerald Filter"},
          {"RadioBtnBinomial", "Binomial Filter"},
          {"LblFilterSpan", "Span of the Filter"},
          {"LblLowerCutOff", "Lower Cut-off (degrees)"},
          {"LblUpperCutOff", "Upper Cut-Off (degrees)"},
          {"LblImpulseWdt", "Impulse Response Width"},
          {"ListBox", lines({"1. Plot the Frequency Response Function", "", "2. Plot the Impulse Response Function", "",
                             "3. Apply the Filter"})},
          {"BtnRETURN", "&RETURN"}}},
        {"TFvarismooth",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFvarismooth>(s, h); },
         true,
         "Variable Smoothing",
         {{"BtnRETURN", "&RETURN"}}},
        {"TFwienerfilters",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFwienerfilters>(s, h); },
         true,
         "Wiener--Kolmogorov Filters",
         {{"Label1", "WIENER--KOLMOGOROV LOWPASS FILTERS"},
          {"StaticText1", lines({"A high-order Butterworth filter has a sharp cut off. ", "",
                                 "The second-order Hodrick-Prescott filter has a transition that is ",
                                 "governed by the smoothing parameter or signal/noise ratio. ", "",
                                 "The stop bands of the Seasonal Adjustment filter become narrower as",
                                 "the pole parameter approaches unity."})},
          {"GroupBox1", "Filter Family"},
          {"RadioBtnButter", "Butterworth"},
          {"RadioBtnLeser", "Hodrick--Prescott"},
          {"RadioBtnSeasonal", "Seasonal-Adjustment"},
          {"LblFilterOrder", "Filter Order"},
          {"LblCutOff", "Cut-Off Frequency"},
          {"LblDegrees", "Degrees"},
          {"LblSmoothing", "Smoothing Lambda"},
          {"LblPole", "Pole Parameter"},
          {"ListBox", lines({"1. Plot the Pole-Zero Diagram", "", "2. Plot the Frequency Response Function", "",
                             "3. Plot the Impulse Response Function", "", "4. Apply the Filter"})},
          {"BtnRETURN", "&RETURN"}}},
        {"TFhamiltonfilters",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFhamiltonfilters>(s, h); },
         true,
         "Hamilton and One-Sided Filters",
         {{"Label1", "THE HAMILTON AND ONE-SIDED HODRICK--PRESCOTT FILTERS"},
          {"StaticText1", lines({"The Hamilton filter projects the data h periods ahead on their",
                                 "latest p values by least squares. The fitted values form the trend",
                                 "and the errors form the cycle; the first p + h - 1 points have none.", "",
                                 "The one-sided Hodrick-Prescott filter takes the trend at each point",
                                 "from the data up to that point only, as they were known at the time."})},
          {"GroupBox1", "Filter Family"},
          {"RadioBtnHamilton", "Hamilton Regression"},
          {"RadioBtnOneSided", "One-Sided Hodrick--Prescott"},
          {"LblHorizon", "Horizon h"},
          {"LblLags", "Lags p"},
          {"LblSmoothing", "Smoothing Lambda"},
          {"ListBox", lines({"1. Apply the Filter", "", "2. Compare Several Filters"})},
          {"BtnRETURN", "&RETURN"}}},
        {"TFcomparefilters",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFcomparefilters>(s, h); },
         true,
         "Comparison of Filters",
         {{"Label1", "A COMPARISON OF FILTERS"},
          {"GroupFilter1", "Filter 1"},
          {"GroupFilter2", "Filter 2"},
          {"GroupFilter3", "Filter 3"},
          {"GroupFilter4", "Filter 4"},
          {"LblValue1_1", ""},
          {"ListBox", lines({"1. Compare the Cycles", "", "2. Compare the Frequency Responses"})},
          {"BtnRETURN", "&RETURN"}}},
        {"TFwienerpulse",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFwienerpulse>(s, h); },
         true,
         "Fwienerpulse",
         {{"Label1", "IMPULSE RESPONSE OF WIENER-KOLMOGOROV FINITE-SAMPLE FILTERS"},
          {"StaticText1", lines({"The coefficient sequence and the impulse response function of the",
                                 "finite-sample Wiener-Kolmogorov filters extend over the length of",
                                 "the data sequence. The coefficient sequence changes as the pointer ",
                                 "to the current data value moves through the sample. ", "",
                                 "The impulse response function of the Butterworth filter differs ",
                                 "from its coefficient sequence. Either can be plotted. For other",
                                 "filters with symmetric filter matrices, these are identical. The",
                                 "user must specify the sample length and the index of the current ", "data point."})},
          {"GroupBox1", ""},
          {"RadioBtnCoeffs", "Coefficient Sequence"},
          {"RadioBtnImpulse", "Impulse Response Function"},
          {"LblSampleSize", "Sample Size"},
          {"LblCurrentPt", "Current Point"},
          {"BtnRETURN", "&RETURN"},
          {"BtnCONTINUE", "&CONTINUE"}}},
        // The design-time texts: the trend alert and the note below the
        // groups are filled when the dialog opens.
        {"TFfreqfilters",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFfreqfilters>(s, h); },
         false,
         "Frequency Filters",
         {{"Label1", "FREQUENCY-DOMAIN FILTERS"},
          {"StaticText1",
           lines({"The data subject to a frequency-domain filter constitute a circular or",
                  "a periodic sequence. There should be no overall trend in the data and",
                  "no disjunctions at the points where the end of the sample is joined to", "its beginning.", "",
                  "A trend can be eliminated by twofold differencing. A superior recourse",
                  "is to apply the filter to the residual deviations of the data from an ",
                  "estimated trend. A segment of synthetic data may be inserted between",
                  "the beginning and the end to assist in making a transition."})},
          {"LblTrendAlert", ""},
          {"GroupBoxTrendRemoval", "Remove the Trend"},
          {"RadioBtnDifferences", "Take twofold differnces"},
          {"RadioBtnPolynome", "Extract a polynomial trend"},
          {"GroupBoxExtrapolations", "Insert a Synthetic Segment"},
          {"RadioBtnTaper", "Tapered extrapolations"},
          {"RadioBtnLogistic", "A logistic transition"},
          {"StaticText2", ""},
          {"LblLength", "The length"},
          {"BtnRETURN", "&RETURN"},
          {"BtnCONTINUE", "&CONTINUE"}}},
        {"TFfreqlist",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFfreqlist>(s, h); },
         false,
         "Frequency Filters",
         {{"Label1", "THE FREQUENCY DOMAIN FILTERS"},
          {"StaticText1", lines({"The frequency-domain filters must be applied to data that are free of",
                                 "trend. If the present data contain a trend, then it will be removed by ",
                                 "applying a centralised twofold differencing operator.", "",
                                 "A highpass filter is applied to the differenced data. After filtering,",
                                 "the data will be reinflated by the twofold summation operator, which",
                                 "is applied in the frequency domain. The lowpass component is obtained",
                                 "by subtracting the highpass component from the data.", "",
                                 "Alternatively, If the data are free of trend, then differencing and",
                                 "summation are not required."})},
          {"GroupBox1", ""},
          {"RadioBtnLowpass", "Ideal Lowpass Filter"},
          {"RadioBtnBandpass", "Ideal Bandpass Filter"},
          {"RadioBtnDeSeasonal", "Deseasonalising Bandstop Filter"},
          {"RadioBtnButterworth", "Butterworth Frequency Filter"},
          {"RadioBtnHodrickPrescott", "Hodrick-Prescott Frequency Filter"},
          {"LblFilterOrder", "Filter Order"},
          {"LblSmoothing", "Smoothing Parameter"},
          {"LblLowerCut", "Lower Cut-Off (degrees)"},
          {"LblUpperCut", "Upper Cut-Off (degrees)"},
          {"CheckBoxTurnPts", " Cyclical Turning Points"},
          {"BtnRETURN", "&RETURN"},
          {"BtnCONTINUE", "&CONTINUE"}}},
        {"TFbandstop",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFbandstop>(s, h); },
         true,
         "BandStop Filter",
         {{"Label1", "BANDSTOP FREQUENCY-DOMAIN FILTER"},
          {"StaticText1",
           lines({"The seasonal band stop filter removes the elements of the data",
                  "at the seasonal frequencies, which are the fundamental seasonal", "frequency and its harmonics.", "",
                  "Further elements adjacent to the seasonal frequencies may also",
                  "be removed. Their numbers may be entered into the boxes placed",
                  "above and below the seasonal frequencies, expressed in degrees."})},
          {"Label2", "Quaterly Data"},
          {"Lbl90", "90"},
          {"Lbl180", "180"},
          {"Label3", "Monthly Data"},
          {"Lbl30", "30"},
          {"Lbl60", "60"},
          {"Lbl90bis", "90"},
          {"Lbl120", "120"},
          {"Lbl150", "150"},
          {"Lbl180bis", "180"},
          {"BtnRETURN", "&RETURN"},
          {"BtnCONTINUE", "&CONTINUE"}}},
        {"TFplotScreen",
         [](SESSION& s, PageHost& h) { return std::make_unique<TFplotScreen>(s, h); },
         false,
         "FplotScreen",
         {{"BtnRETURN", "&CLOSE"}}},
    };
    // Pages are handled one at a time: each is built, compared and destroyed before the next
    // begins, so no two of them exist together in this loop.
    for (const PageTexts& p : pages) {
        // The messages further down give only the name of the control. As the same names recur
        // from page to page, this trace is what tells which page a failure belongs to.
        SCOPED_TRACE(p.page);
        // Every list item offered (the start page's reset clears the flags).
        S.THEREISDATA = S.WEHAVEATRENDCYCLE = S.WEHAVETRENDRESIDUALS = S.WEHAVEABUSINESSCYCLE = true;
        // The flags are set again in every round and before the page is built, because the lists
        // depend on them and are compared whole. One flag left false would take its item out of a
        // list such as SaveList and fail the comparison of the entire text.
        S.WEHAVESEASONALCOMPONENT = S.WEHAVEDEASONALISEDDATA = S.WEHAVEFOURIERRESIDUALS = true;
        // The page works on the fixture's session and host rather than on copies, so the flags set
        // just above are the ones it sees. The pointer is local to the round and deletes the
        // dialog at its end, also when an ASSERT leaves the test early.
        std::unique_ptr<QDialog> page = p.make(S, host);
        // show() returns at once, whereas exec() would wait for a user to close the dialog and
        // hang the test. It has to come before the first comparison, since opening is what fills
        // the lists.
        if (p.show) page->show();
        // The name comes from Qt's meta-object, so each dialog class needs the Q_OBJECT macro;
        // without it the name of a base class would be reported. Case counts, as in TFplotScreen.
        // Making one side a std::string compares the characters and not two pointers.
        EXPECT_EQ(page->metaObject()->className(), std::string(p.page));
        // An EXPECT, so a wrong caption is reported and the controls of the same page are still
        // compared.
        EXPECT_EQ(page->windowTitle().toStdString(), p.caption);
        for (const Control& c : p.controls) {
            // findChild searches through all levels, so a radio button inside a group box is found
            // from the dialog directly. Asking for QWidget accepts every kind of control in the
            // table. It returns a single match, so two widgets of the same name on one page could
            // hide each other; TFbandstop therefore has Lbl90 and Lbl90bis, both showing 90.
            const auto* control = page->findChild<QWidget*>(QString::fromLatin1(c.name));
            // A missing control ends the whole test, including the pages not yet reached, because
            // the null pointer must not go on to textOf. After renaming a widget, expect this one
            // failure first and rerun the test to see whether others follow.
            ASSERT_NE(control, nullptr) << c.name;
            // textOf yields one string for any kind of control, and for a list its rows have to
            // come joined by line breaks, as lines() writes them. A difference does not stop the
            // loop, so one run reports every wrong text of the page.
            EXPECT_EQ(textOf(control), c.text) << c.name;
        }
        // Closed while the object is still whole, so that the handling of the close event runs
        // before the destructor and no window stays open when the next page is shown.
        page->close();
    }
}
