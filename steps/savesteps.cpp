/*
 * Writes one of the session's series to a file the user names. SAVETHEITEM checks the item's flag,
 * pairs a record with a vector, asks for the file, and lets the ending of its name decide between
 * a delimited table and SAVEDATAVECTOR. Only the table carries dates; sessionDateAxis takes them
 * from the working series' frequency and start date, whichever item is saved.
 */
#include "steps/savesteps.h"

#include <algorithm>
#include <span>
#include <string>

#include "io/writer.h"

bool SAVEITEMAVAILABLE(const SESSION& S, SAVEITEM ITEM)
{
    switch (ITEM) {
    case SAVEITEM::DATA: return S.THEREISDATA;
    case SAVEITEM::TREND: return S.WEHAVEATRENDCYCLE;
    case SAVEITEM::RESIDUALS: return S.WEHAVETRENDRESIDUALS;
    case SAVEITEM::FOURIERRESIDUALS: return S.WEHAVEFOURIERRESIDUALS;
    case SAVEITEM::SEASONAL: return S.WEHAVESEASONALCOMPONENT;
    case SAVEITEM::ADJUSTED: return S.WEHAVEDEASONALISEDDATA;
    }
    return false;
}

void SAVETHEITEM(SESSION& S, Host& host, SAVEITEM ITEM, SAVEBY BY)
{
    // Tested before the dialog opens, so the user is not asked for a file name when there is
    // nothing to write.
    if (!SAVEITEMAVAILABLE(S, ITEM)) return;
    // The seasonally adjusted series is kept in TRENDVECTOR.
    const RBOX* box = &S.DATABOX;
    const LONGVECTOR* series = &S.DATAVECTOR;
    switch (ITEM) {
    case SAVEITEM::DATA: break;
    case SAVEITEM::TREND:
    case SAVEITEM::ADJUSTED:
        box = BY == SAVEBY::LIST ? &S.TRENDBOX : &S.DATABOX;
        series = &S.TRENDVECTOR;
        break;
    case SAVEITEM::RESIDUALS:
        box = &S.RESIDUEBOX;
        series = &S.RESIDUEVEC;
        break;
    case SAVEITEM::FOURIERRESIDUALS:
        box = &S.FOURIERRESBOX;
        series = &S.PLOTVECTOR;
        break;
    case SAVEITEM::SEASONAL:
        box = &S.SEASONBOX;
        series = &S.SEASONVEC;
        break;
    }
    const auto file = host.saveFile();
    if (!file) return;
    std::string error;
    if (writesDelimited(*file)) {
        static const char* const NAMES[SAVEITEMCOUNT] = {
            "", "trend", "trend residuals", "Fourier residuals", "seasonal component", "seasonally adjusted"};
        const std::string name = ITEM == SAVEITEM::DATA ? S.DATANAME : NAMES[static_cast<int>(ITEM)];
        // The span below must stay inside the vector: a negative count becomes 0, and one above
        // HIGH + 1 is cut to the vector's length.
        const std::int32_t count = std::clamp<std::int32_t>(box->NOPUNCT, 0, LONGVECTOR::HIGH + 1);
        const trendex::DelimitedColumn column{
            name, std::span<const double>(&(*series)[0], static_cast<std::size_t>(count)), 0};
        trendex::DelimitedFormat format;
        // writesDelimited has already ensured an ending of .csv or .tsv, so the third character
        // from the end is a c or a t: out.TSV gives T and thus the tab.
        if ((*file)[file->size() - 3] == 't' || (*file)[file->size() - 3] == 'T') format.separator = '\t';
        const trendex::Status written = trendex::writeDelimitedFile(
            *file, sessionDateAxis(S), std::span<const trendex::DelimitedColumn>(&column, 1), format);
        if (!written) host.message(written.message());
        return;
    }
    if (!SAVEDATAVECTOR(*box, *series, *file, error)) host.message(error);
}

bool writesDelimited(const std::string& path)
{
    // For a three-character path size() - 4 would wrap round to a huge position and substr would
    // throw.
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return end == ".csv" || end == ".tsv";
}

trendex::DateAxis sessionDateAxis(const SESSION& S)
{
    using trendex::DateForm;
    using trendex::Frequency;
    const std::int32_t frequency = S.DATABOX.DATAFREQUENCY;
    const DATERECORD& start = S.STARTDATE;
    trendex::DateAxis axis;
    if (start.YEARINT <= 0 || (frequency != ANNUAL && frequency != QUARTERLY && frequency != MONTHLY)) {
        axis.header = "index";
        return axis;
    }
    Frequency kind = Frequency::annual;
    DateForm usual = DateForm::year;
    int period = 0;
    if (frequency == QUARTERLY) {
        kind = Frequency::quarterly;
        usual = DateForm::yearQuarter;
        // A quarter outside 1 to 4 counts as the first, so year 1947 with quarter 0 starts at
        // 1947Q1; months are treated likewise.
        period = start.QUARTINT >= 1 && start.QUARTINT <= 4 ? start.QUARTINT : 1;
    } else if (frequency == MONTHLY) {
        kind = Frequency::monthly;
        usual = DateForm::yearMonth;
        period = start.MONTHINT >= 1 && start.MONTHINT <= 12 ? start.MONTHINT : 1;
    }
    const auto read = static_cast<DateForm>(S.DATEFORM);
    if (read != DateForm::none) {
        // A form that regularDateAxis refuses for this frequency is no error: control falls
        // through to the usual form, and to a plain index if that fails too.
        trendex::Result<trendex::DateAxis> inForm = trendex::regularDateAxis(kind, start.YEARINT, period, read);
        if (inForm) return std::move(inForm).value();
    }
    trendex::Result<trendex::DateAxis> usualAxis = trendex::regularDateAxis(kind, start.YEARINT, period, usual);
    if (usualAxis) return std::move(usualAxis).value();
    axis.header = "index";
    return axis;
}
