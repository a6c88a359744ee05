// Caption texts, their number forms, and how a caption is laid out under the frame.
#include <gtest/gtest.h>
#include <numbers>

#include "core/utils.h"
#include "plot/captions.h"
#include "tests/plot/plot_fixtures.h"
#include "tests/support/comma_locale.h"

// Pins captions down at three stages: the number strings, the sentences built around them, and the
// one or two lines drawn on a recording canvas. Expected texts and pixel positions are written out
// literally, so a changed word, blank or rounding rule shows up at once. Each test builds its own
// records and canvas and can run alone. The layout tests rest on the 65-character limit for a
// single line and on the middle column, 960.
TEST(Captions, NumberForms)
{
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so the last digits have to be rounded away,
    // while the 15-digit integer must keep its full length. Very large values change to an
    // exponent with a capital E, but 0.00001 stays in plain decimals.
    const std::pair<double, const char*> reals[] = {
        {30, "30"},
        {22.5, "22.5"},
        {1600, "1600"},
        {0.125, "0.125"},
        {0.1 + 0.2, "0.3"},
        {-7.25, "-7.25"},
        {180.0 / std::numbers::pi * (30 * std::numbers::pi / 180), "30"},
        {123456789012345, "123456789012345"},
        {1e20, "1E+20"},
        {0.00001, "0.00001"},
        {0, "0"},
    };
    for (const auto& [value, text] : reals) EXPECT_EQ(CAPTIONREAL(value), text) << value;
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. A small negative value must not
    // leave a minus sign in front of the zero.
    EXPECT_EQ(CAPTIONROUNDED(0.125), "0");
    EXPECT_EQ(CAPTIONROUNDED(2.5), "2");
    EXPECT_EQ(CAPTIONROUNDED(3.5), "4");
    EXPECT_EQ(CAPTIONROUNDED(1600), "1600");
    EXPECT_EQ(CAPTIONROUNDED(-0.4), "0");
    EXPECT_EQ(CAPTIONROUNDED(1e10), "10000000000");  // beyond 32 bits, not clipped
    EXPECT_EQ(CAPTIONINTEGER(-12), "-12");
}

// One set of records feeds the whole table. The filter fields hold different values (13, 6, 41,
// 22.5, 20, 60, 1600), so a builder that printed the wrong one would fail. The comparison is
// literal: the two blanks before 1600 in the HPTREND text count, and later tests rely on them for
// lengths and positions.
TEST(Captions, EveryBuilder)
{
    RBOX box;
    box.NOPUNCT = 200;
    box.DATAFREQUENCY = QUARTERLY;
    std::string name = "GDP";
    FILTERRECORD f;
    f.FILTERSPAN = 13;
    f.FILTERORDER = 6;
    f.IMPULSERESPONSEWIDTH = 41;
    f.CUTOFF = 22.5;
    f.LOWERCUT = 20;
    f.UPPERCUT = 60;
    f.SMOOTHINGPARAMETER = 1600;
    f.SEASONALITY = MONTHLY;
    f.FILTERFAMILY = DESEASONING;
    POLYPARAMETERS poly;
    poly.POLYDEGREE = 3;
    // Working on a copy keeps f.CUTOFF at 22.5, which the Fourier captions and BUTTERCYCLE print
    // as degrees without converting. The gain, impulse and pole captions made from bw have to turn
    // about 0.5236 back into 30.
    FILTERRECORD bw = f;  // the Butterworth cut-off is held in radians
    bw.CUTOFF = 30 * std::numbers::pi / 180;
    SESSION S;
    S.DATABOX.DATAFREQUENCY = MONTHLY;

    // The captions are built while this array is initialised, so a field set further down would
    // come too late. With std::string on the left, the comparison is between contents, not
    // pointers.
    const std::pair<std::string, const char*> cases[] = {
        {DATALEGEND(box, name), "The plot of 200 points of GDP"},
        {DESEASONALISEDOVERLAY(box, name),
         "The plot of 200 quarterly observations on GDP with a superimposed seasonally-adjusted sequence."},
        {POLYNOMIALWEIGHTS(), "The profile of the weights applied to the data points in the polynomial regression"},
        {POLYNOMIALTREND(poly, box, name), "A polynomial of degree 3 interpolated through 200 points of GDP"},
        {POLYNOMIALRESIDUALS(poly, box, name),
         "The residual sequence from fitting a polynomial of degree 3 to 200 points of GDP"},
        {HPTREND(box, f, name),
         "A trend determined by Hodrick-Prescott filter with a smoothing parameter of  1600, interpolated through 200 "
         "points of GDP"},
        {HPRESIDUALS(box, f, name),
         "The residual sequence from fitting a trend via a Hodrick-Prescott filter with a smoothing parameter of 1600 "
         "to 200 points of GDP"},
        {TRIGONOMETRICALTREND(f, box, name),
         "A trend comprising Fourier components of frequencies less than 22.5 degrees per period interpolated through "
         "200 points of GDP"},
        {TRENDRESIDUALS(box, name), "The residual sequence from detrending 200 points of GDP via the Fourier method"},
        {TURNPOINTS(),
         "The turning points of the low-frequency cycle (red) identified by the derivative of the function (blue)."},
        {HENDERSONTREND(box, f, name),
         "A trend, determined by a Henderson filter with 13 coefficients, interpolated through 200 points of GDP"},
        {BINOMIALTREND(box, f, name),
         "A trend, determined by a frequency-domain Binomial filter with 13 coefficients, interpolated through 200 "
         "points of GDP"},
        {HENDERSONGAIN(f), "The frequency response of the Henderson lowpass filter of 13 coefficients"},
        {GAINOFBINOMIAL(f), "The frequency response of the Binomial lowpass filter of 13 coefficients"},
        {BAXTERKINGCYCLE(box, name),
         "Cyclical fluctuations extracted from 200 points of GDP by the Baxter-King filter"},
        {BAXTERKINGGAIN(f),
         "The frequency response of the truncated bandpass filter of Baxter and King, comprising 13 coefficients"},
        {BINOMIALIMPULSE(f), "The impulse response of the lowpass Binomial filter of 13 coefficients"},
        {HENDERSONIMPULSE(f), "The impulse response of the lowpass Henderson filter of 13 coefficients"},
        {CHRISTFITZIMPULSE(f),
         "The response of the bandpass filter of Christiano and Fitzgerald to an isolated impulse occuring at the 13th "
         "point within a sequence of 41 points"},
        {CHRISTFITZCYCLE(box, name),
         "Cyclical fluctuations extracted from 200 points of GDP by the Christiano-Fitzgerald filter"},
        {BUTTERWORTHTREND(box, name, f),
         "The trend estimated by a Butterworth lowpass filter of order 6 interpolated through 200 points of GDP"},
        {BUTTERWORTHRESIDUALS(box, name, f),
         "The residual sequence from detrending 200 points of GDP via a Butterworth lowpass filter of order 6"},
        {BUTTERWORTHGAIN(bw),
         "The frequency response of the Butterworth lowpass filter of order 6, with a nominal cut-off point at 30 "
         "degrees"},
        {BUTTERPULSELEGEND(bw),
         "The impulse response of the Butterworth lowpass filter of order 6, with a nominal cut-off point at 30 "
         "degrees"},
        {BUTTERPOLES(bw),
         "The pole-zero diagram of the Butterworth lowpass filter of order 6, with a nominal cut-off point at 30 "
         "degrees"},
        {HODPOLEZERO(f),
         "The pole-zero diagram of the Hodrick-Prescott lowpass filter with a smoothing parameter of 1600"},
        {HPIMPULSERESPONSE(f),
         "An impulse response of the Hodrick-Prescott lowpass filter with a smoothing parameter of lambda = 1600"},
        {SEASONALFILTERGAIN(f),
         "The frequency response function of a time-domain filter for the seasonal adjustment of a  monthly data "
         "sequence."},
        {SEASONALFILTERPULSE(f),
         "The impulse response of the Wiener-Kolmogorov seasonal-adjustment filter for monthly data."},
        {BANDPASSCYCLE(box, f, name),
         "A low-frequency cyclical component extracted from 200 points of GDP by an ideal bandpass filter with a lower "
         "cut-off frequency of 20 degrees and a upper cut-off frequency of 60 degrees"},
        {FOURIERLOWPASS(box, f, name),
         "A low-frequency cyclical component extracted from 200 points of GDP by an ideal lowpass filter with a "
         "cut-off frequency of 22.5 degrees"},
        {BUTTERCYCLE(box, f, name),
         "A low-frequency cyclical component extracted from 200 points of GDP by a Butterworth filter of order 6 with "
         "a cut-off frequency of 22.5 degrees"},
        {HPCYCLE(box, f, name),
         "A low-frequency cyclical component extracted from 200 points of GDP by a Hodrick-Prescott filter with a "
         "smoothing parameter of 1600"},
        {TRENDANDCYCLE(box, name),
         "The trend-cycle component derived by adding the interpolated polynomial to the low-frequency components of "
         "the residual sequence"},
        {SEASONALCOMPONENT(box, f, name),
         "The seasonal component extracted from 200 points of GDP by a Wiener-Kolmogorov seasonal-adjustment filter."},
        {RESIDUALPERIODOGRAM(S, f),
         "The periodogram of the residual deviations from a trend interpolated into a monthly data sequence, showing "
         "evidence of seasonal fluctuations"},
    };
    // EXPECT_EQ does not stop the test, so one wrong caption leaves the remaining ones checked.
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

// Covers the branches that the single set of records in EveryBuilder leaves out: the other data
// frequency for each wording, the second seasonal filter family, the default series name and a
// smoothing parameter below one.
TEST(Captions, VariantsByFrequencyFamilyAndNumberForm)
{
    RBOX box;
    box.NOPUNCT = 120;
    std::string unnamed = DEFAULTDATANAME;
    EXPECT_EQ(DATALEGEND(box, unnamed), "The plot of 120 points of an unnamed series");
    // 26 characters up to the name and 17 for the name itself. CentringHalvesTheWidthTruncating
    // uses the same sentence and needs this length to be odd.
    EXPECT_EQ(DATALEGEND(box, unnamed).size(), 43u);

    box.DATAFREQUENCY = MONTHLY;
    std::string gdp = "GDP";
    EXPECT_EQ(DESEASONALISEDOVERLAY(box, gdp),
              "The plot of 120 monthly observations on GDP with a superimposed seasonally-adjusted sequence.");

    FILTERRECORD f;
    f.SEASONALITY = QUARTERLY;
    EXPECT_EQ(SEASONALFILTERGAIN(f),
              "The frequency response function of a time-domain filter for the seasonal adjustment of a  quarterly "
              "data sequence.");
    EXPECT_EQ(SEASONALFILTERPULSE(f),
              "The impulse response of the Wiener-Kolmogorov seasonal-adjustment filter for quarterly data.");
    // The family selects the filter's name in the sentence; DESEASONING gave the Wiener-Kolmogorov
    // wording in the table above.
    f.FILTERFAMILY = IDEALDESEASONING;
    EXPECT_EQ(SEASONALCOMPONENT(box, f, gdp),
              "The seasonal component extracted from 120 points of GDP by a frequency-domain seasonal-adjustment "
              "filter.");
    // The same parameter is printed in two ways. HPCYCLE keeps the fraction and ends with the
    // number, so its last five characters are 0.125. HPTREND rounds it to 0, and the search text
    // starts at offset 73, after 63 characters up to "smoothing " and 10 for "parameter ".
    f.SMOOTHINGPARAMETER = 0.125;
    EXPECT_EQ(HPCYCLE(box, f, gdp).substr(HPCYCLE(box, f, gdp).size() - 5), "0.125");
    EXPECT_EQ(HPTREND(box, f, gdp).find("of  0, interpolated"), 73u);
    SESSION S;
    S.DATABOX.DATAFREQUENCY = QUARTERLY;
    EXPECT_NE(RESIDUALPERIODOGRAM(S, f).find("into a quarterly data sequence"), std::string::npos);
}

// Each case pairs a legend with the lines expected on the canvas. A blank chosen as the break
// stays at the end of the first line, so it counts towards that line's width and the two lines
// still join up to the original legend.
TEST(ScreenCaption, OneOrTwoLinesCentredUnderTheFrame)
{
    IBOX b = screenFrame();  // Y2 = 714; the canvas is 1920 wide: middle column 960
    struct Case {
        std::string legend;
        std::vector<std::string> lines;
    };
    // The two legends lie on either side of the limit: 30 + 1 + 34 = 65 characters still fit on
    // one line, while 30 + 1 + 35 = 66 are broken.
    const std::string s65 = std::string(30, 'a') + " " + std::string(34, 'b');
    const std::string s66 = std::string(30, 'a') + " " + std::string(35, 'b');
    const std::string noBlank(70, 'x');
    const Case cases[] = {
        {s65, {s65}},
        {s66, {std::string(30, 'a') + " ", std::string(35, 'b')}},
        // Of two blanks equally near the middle (33), at positions 32 and 34
        // counted from 1, the earlier one.
        {std::string(31, 'c') + " " + "d" + " " + std::string(32, 'e'),
         {std::string(31, 'c') + " ", "d " + std::string(32, 'e')}},
        // A later blank (33) nearer the middle than an earlier one (30).
        {std::string(29, 'c') + " " + "dd" + " " + std::string(33, 'e'),
         {std::string(29, 'c') + " dd ", std::string(33, 'e')}},
        // No blank to break at: cut after the middle character.
        {noBlank, {std::string(35, 'x'), std::string(35, 'x')}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        std::string legend = c.legend;
        RecordingCanvas canvas;
        SCREENCAPTION(canvas, b, legend);
        const auto texts = canvas.ofKind(CanvasCall::Kind::Text);
        // A fatal check, because the loop indexes c.lines by the number of texts drawn and would
        // run past its end if there were too many.
        ASSERT_EQ(texts.size(), c.lines.size()) << c.legend;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].text, c.lines[k]);
            // The recording canvas counts 8 pixels a character. The 65-character line is 520 wide
            // and starts at 700; the 31-character first half of s66 is 248 wide and starts at 836.
            // An empty legend is still drawn once, at 960 itself.
            EXPECT_EQ(texts[k].x1, 960 - 8 * static_cast<int>(c.lines[k].size()) / 2);
            // The first line is drawn 60 pixels below the frame's lower edge at 714, the second 20
            // further down, at 794.
            EXPECT_EQ(texts[k].y1, 774 + 20 * static_cast<int>(k));
        }
    }
}

TEST(ScreenCaption, CentringHalvesTheWidthTruncating)
{
    // With an odd text width the half is taken by integer division: a caption
    // 43 characters wide at 5 pixels a character (215) starts 107 left of the middle.
    struct OddCanvas : RecordingCanvas {
        // At 8 pixels a character a width is even whatever the length, so truncation could not
        // show. Five pixels and an odd number of characters make it odd, and the base class still
        // records the calls.
        int textWidth(const std::string& text) override { return 5 * static_cast<int>(text.size()); }
    };
    IBOX b = screenFrame();
    std::string legend = "The plot of 120 points of an unnamed series";
    OddCanvas canvas;
    SCREENCAPTION(canvas, b, legend);
    ASSERT_EQ(canvas.ofKind(CanvasCall::Kind::Text).size(), 1u);
    EXPECT_EQ(canvas.ofKind(CanvasCall::Kind::Text)[0].x1, 960 - 107);
}

// Runs a real caption from its builder through the split. The blanks next to the middle of the 135
// characters are at positions 63 and 73. From 67 the first is nearer, and from 68 they tie and the
// earlier one wins, so the break falls at 63 either way, leaving 63 and 72 characters.
TEST(ScreenCaption, HodrickPrescottTrendBreaksAfterSmoothing)
{
    RBOX box;
    box.NOPUNCT = 200;
    FILTERRECORD f;
    f.SMOOTHINGPARAMETER = 1600;
    std::string name = DEFAULTDATANAME;
    std::string legend = HPTREND(box, f, name);
    ASSERT_EQ(legend.size(), 135u);
    std::string first, second;
    SPLITCAPTION(legend, first, second);
    EXPECT_EQ(first.size(), 63u);  // the blank at position 63, after "smoothing"
    EXPECT_EQ(first, "A trend determined by Hodrick-Prescott filter with a smoothing ");
    EXPECT_EQ(second, "parameter of  1600, interpolated through 200 points of an unnamed series");
}

// The C library's number formatting takes its decimal mark from the current locale and could write
// 22,5. The number forms and two finished captions are therefore checked again while such a locale
// is in force.
TEST(Captions, NumbersKeepTheFullStopInACommaLocale)
{
    CommaLocale comma;
    SKIP_WITHOUT_COMMA_LOCALE(comma);
    EXPECT_EQ(CAPTIONREAL(22.5), "22.5");
    EXPECT_EQ(CAPTIONREAL(0.125), "0.125");
    EXPECT_EQ(CAPTIONREAL(-7.25), "-7.25");
    EXPECT_EQ(CAPTIONREAL(1e20), "1E+20");
    // Unlike printf's %G, which would give 1E-05 here, this form stays in plain decimals. Where an
    // exponent does appear, as in 1.5E-7, it is not padded to two digits.
    EXPECT_EQ(CAPTIONREAL(0.00001), "0.00001");
    EXPECT_EQ(CAPTIONREAL(1.5e-7), "1.5E-7");
    EXPECT_EQ(CAPTIONROUNDED(1600.4), "1600");
    EXPECT_EQ(TALYTOSTRING(2.5), "2.5");
    // Four significant digits with a small e, unlike CAPTIONREAL. 12345 lies exactly between
    // 1.234e+4 and 1.235e+4, and the even last digit is kept.
    EXPECT_EQ(TALYTOSTRING(12345), "1.234e+4");
    RBOX box;
    box.NOPUNCT = 200;
    FILTERRECORD f;
    f.CUTOFF = 22.5;
    f.SMOOTHINGPARAMETER = 0.125;
    const std::string name = "GDP";
    EXPECT_EQ(FOURIERLOWPASS(box, f, name),
              "A low-frequency cyclical component extracted from 200 points of GDP by an ideal lowpass filter with a "
              "cut-off frequency of 22.5 degrees");
    EXPECT_EQ(HPCYCLE(box, f, name).substr(HPCYCLE(box, f, name).size() - 5), "0.125");
}

TEST(ScreenCaption, WidthsAndBreaksCountCharactersNotBytes)
{
    // "Zürich" and "Genève" take two bytes for one letter each; a caption of
    // 65 letters stays on one line though it has more bytes.
    const std::string zurich = "Z\xc3\xbcrich";  // 6 letters, 7 bytes
    RBOX box;
    box.NOPUNCT = 120;
    // Adds 6 + 4 + 6 + 5 + 18 = 39 letters. Take care when editing the escapes: a hex escape
    // swallows any hex digits that follow it, and it ends here only because v is not one.
    std::string name = zurich + " et Gen\xc3\xa8ve aux " + std::string(18, 'x');
    const std::string legend = DATALEGEND(box, name);  // "The plot of 120 points of " + 39 letters
    ASSERT_EQ(CHARACTERSTARTS(legend).size(), 65u);
    // The two accented letters add one byte each. Measured in bytes, the legend would pass the
    // limit of 65 and be broken.
    ASSERT_EQ(legend.size(), 67u);
    IBOX b = screenFrame();
    RecordingCanvas canvas;
    SCREENCAPTION(canvas, b, legend);
    const auto texts = canvas.ofKind(CanvasCall::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, legend);
    EXPECT_EQ(texts[0].x1, 960 - 8 * 65 / 2);  // centred on 65 characters

    // One letter more: two lines, broken at the blank nearest the middle
    // character (33 of 66), not the middle byte.
    name += "y";
    const std::string longer = DATALEGEND(box, name);
    ASSERT_EQ(CHARACTERSTARTS(longer).size(), 66u);
    std::string first, second;
    SPLITCAPTION(longer, first, second);
    EXPECT_EQ(first, "The plot of 120 points of " + zurich + " ");
    EXPECT_EQ(second, "et Gen\xc3\xa8ve aux " + std::string(18, 'x') + "y");

    // Without a blank, the cut falls after the middle character and never
    // inside a letter.
    std::string umlauts;
    // 70 letters make 140 bytes, so a cut after letter 35 leaves 70 bytes on each side.
    for (int k = 0; k < 70; ++k) umlauts += "\xc3\xa4";
    SPLITCAPTION(umlauts, first, second);
    EXPECT_EQ(first.size(), 70u);
    EXPECT_EQ(second.size(), 70u);
    // Text that is not UTF-8 counts one character per byte.
    EXPECT_EQ(CHARACTERSTARTS(std::string("caf\xe9 \xe9t\xe9")).size(), 8u);
}
