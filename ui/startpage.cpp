/*
 * Builds the program's opening window and ties the life of a session to it. The description table
 * is joined into one string for a single label, and two buttons lead out of the page. Showing the
 * page and coming back from the main page both go through FormActivate, so either way the user
 * starts from a freshly reset session.
 */
#include "ui/startpage.h"

#include <QLabel>
#include <QPushButton>

#include "ui/mainpage.h"

// The null pointer marks the end and must stay last, since descriptionText has no other bound. An
// empty string is a blank line of the text, not an end.
const char* const STARTPAGETEXT[] = {
    "TRENDEX",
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
    "data after it has been filtered.",
    nullptr,
};

namespace {
std::string descriptionText()
{
    std::string text;
    for (int k = 0; STARTPAGETEXT[k] != nullptr; ++k) {
        // The newline goes before each entry but the first, so three entries give two newlines and
        // the text has no trailing blank line.
        if (k > 0) text += '\n';
        text += STARTPAGETEXT[k];
    }
    return text;
}
}  // namespace

TFstartpage::TFstartpage(SESSION& session, PageHost& pageHost, QWidget* parent)
    : TFpage(session, pageHost, "Start Page", parent)
{
    StaticText1 = makeStaticText(this, "StaticText1", 72, 80, 776, 440, descriptionText());
    BtnCLOSE = makeButton(this, "BtnCLOSE", 72, 584, 113, 38, "&CLOSE");
    BtnPROCEED = makeButton(this, "BtnPROCEED", 704, 584, 113, 38, "&PROCEED");
    connect(BtnCLOSE, &QPushButton::clicked, this, &TFstartpage::BtnCLOSEClick);
    connect(BtnPROCEED, &QPushButton::clicked, this, &TFstartpage::BtnPROCEEDClick);
}

void TFstartpage::FormShow()
{
    // The page becomes active for the first time: the first session starts.
    FormActivate();
}

void TFstartpage::FormActivate() { STARTSESSION(S); }

void TFstartpage::BtnCLOSEClick() { close(); }

void TFstartpage::BtnPROCEEDClick()
{
    // The reset below relies on openPage not returning until the main page is finished; run
    // earlier, it would clear the session before its use.
    openPage<TFmainpage>();
    // Back on the start page: a new session begins, so the series must be read
    // and the page parameters set again.
    FormActivate();
}
