// The data-file reader: the input is written as the data file and read
// through the read item of the get-the-data menu, the joining question and
// the read-the-data dialog answered by bits of the input's last bytes (so
// both answers are explored), the session holding a short series before the
// read or none. The session is then checked: a refused read or one that
// stored nothing leaves the series as it was, a stored one holds finite
// observations within the capacity of a series with its flags set. The data
// plot is then drawn from the series read.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/globals.h"
#include "fuzz/fuzzhost.h"
#include "numerics/databox.h"
#include "steps/getdatasteps.h"
#include "steps/plotsteps.h"

namespace {

// The bits that answer the questions come from this many bytes at the end of
// the input (which are part of the file as well).
constexpr std::size_t ANSWERBYTES = 4;
constexpr std::int32_t HELDPOINTS = 3;

bool writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// Whether the read kept the series held before it; with none held, the data
// record is marked empty (a series left from before the session was started
// does not count).
bool keptTheSeries(const SESSION& A, const SESSION& B)
{
    if (!B.THEREISDATA) return !A.THEREISDATA && A.DATABOX.NOPUNCT == 0;
    if (A.DATABOX.NOPUNCT != B.DATABOX.NOPUNCT || A.THEREISDATA != B.THEREISDATA) return false;
    for (std::int32_t J = 0; J < A.DATABOX.NOPUNCT; ++J)
        if (A.DATAVECTOR[J] != B.DATAVECTOR[J]) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzzScratchDir() + "/data.txt";
    if (!writeFile(path, data, size)) return 0;
    const std::size_t answerBytes = size < ANSWERBYTES ? size : ANSWERBYTES;
    FuzzBits bits(data + size - answerBytes, answerBytes);

    static SESSION S;
    STARTSESSION(S);
    PAGEPARAMETERS(S, S.SCREENBOX, S.POSTBOX, S.BOXWIDTH, S.BOXHEIGHT);
    if (bits.next()) {
        for (std::int32_t J = 0; J < HELDPOINTS; ++J) S.DATAVECTOR[J] = J + 1;
        S.DATABOX.NOPUNCT = HELDPOINTS;
        MAKEDATABOX(S.DATABOX, S.DATAVECTOR);
        S.THEREISDATA = true;
    }
    static SESSION before;
    before = S;

    FuzzHost host(bits);
    host.fileToOpen = path;
    host.onPage = [&bits](SESSION& T, const PAGEREQUEST& request) {
        if (request.page != PAGE::READTHEDATA) return false;
        static constexpr int FREQUENCIES[] = {ANNUAL, QUARTERLY, MONTHLY, OTHER};
        T.DATABOX.DATAFREQUENCY = FREQUENCIES[(bits.next() ? 2 : 0) + (bits.next() ? 1 : 0)];
        return bits.next();
    };
    const READSTEP step = READTHEDATA(S, host);
    checkSessionSound(S);

    switch (step.outcome) {
    case READOUTCOME::NOPAGEPARAMETERS:
    case READOUTCOME::CANCELLED: fuzzRequire(false, "the read did not run"); break;
    case READOUTCOME::REFUSED:
        fuzzRequire(!step.read.ok, "a refused read that says it went well");
        fuzzRequire(keptTheSeries(S, before), "a refused read changed the series");
        break;
    case READOUTCOME::NOTHINGSTORED:
        fuzzRequire(step.read.ok && step.read.points == 0, "a read storing nothing that counts points");
        fuzzRequire(keptTheSeries(S, before), "a read storing nothing changed the series");
        break;
    case READOUTCOME::STORED:
        fuzzRequire(step.read.ok && step.read.points == S.DATABOX.NOPUNCT, "the count of the series read");
        fuzzRequire(S.DATABOX.NOPUNCT >= 1 && S.DATABOX.NOPUNCT <= MAXARRAY + 1, "the count within a series");
        fuzzRequire(S.THEREISDATA, "a series read without THEREISDATA");
        fuzzRequire(S.ENOUGHDATA == (S.DATABOX.NOPUNCT >= ENOUGHPOINTS), "ENOUGHDATA");
        fuzzRequire(allFinite(S.DATAVECTOR, S.DATABOX.NOPUNCT), "an observation that is not finite");
        fuzzRequire(S.DATABOX.YMIN <= S.DATABOX.YMAX, "the extremes of the series");
        PLOTTHEDATA(S, host);
        checkSessionSound(S);
        break;
    }
    return 0;
}
