// Constants, codes, array and record types shared by every part of TRENDEX,
// and the single session state that the pages and routines work on.
#pragma once

#include <cstdint>
#include <string>

#include "core/arrays.h"

// ---- constants ---------------------------------------------------------------
constexpr int MAXARRAY = 2500;      // highest index of a series
constexpr int HALFMAXARRAY = 1250;  // highest index of a FOURIERVEC
constexpr int MAXORDER = 12;        // widest band the banded solver holds
constexpr int NOTSPECIFIED = 999;

// data frequencies (observations per year; OTHER for undated data)
constexpr int ANNUAL = 1;
constexpr int QUARTERLY = 4;
constexpr int MONTHLY = 12;
constexpr int OTHER = 9;

// filter types
constexpr int LOWPASS = 4;
constexpr int BANDPASS = 5;
constexpr int BANDSTOP = 6;
constexpr int HIGHPASS = 3;

// differencing modes
constexpr int CENTRAL = 0;
constexpr int LAGGED = 1;

// regression weight profiles
constexpr int NOPROFILE = 0;
constexpr int TRIANGLE = 1;
constexpr int SQUARE = 2;
constexpr int BELL = 3;

// the weight profiles of the weights page (WEIGHTSCHEME); 0 until one is chosen
constexpr std::int32_t CONSTANTWGTS = 1;  // uniform
constexpr std::int32_t COSINEWGTS = 2;    // cosine bell
constexpr std::int32_t QUADWGTS = 3;      // quadratic
constexpr std::int32_t CASTLEWGTS = 4;    // crenellated

// A series of at least this many points is long enough for a periodogram
// (ENOUGHDATA).
constexpr std::int32_t ENOUGHPOINTS = 16;

// choices of the Wiener-Kolmogorov impulse page
constexpr int PULSERESPONSE = 1;
constexpr int COEFFICIENTS = 2;

// character codes
constexpr char TAB = 9;
constexpr char CR = 13;
constexpr char SPACE = 32;

// filter families
constexpr int HENDERSON = 1;
constexpr int BAXTERKING = 2;
constexpr int CHRISTFITZ = 3;
constexpr int BUTTERWORTH = 4;
constexpr int BINOMIAL = 5;
constexpr int HODRICKPRESCOTT = 6;
constexpr int IDEALLOWPASS = 7;
constexpr int IDEALBANDPASS = 8;
constexpr int IDEALDESEASONING = 9;
constexpr int DESEASONING = 10;
constexpr int HAMILTON = 11;  // the Hamilton regression filter

// graph types drawn by the plot window
constexpr int PERIODOGRAPH = 1;
constexpr int DATAGRAPH = 2;
constexpr int RESIDUALSPDGRAM = 3;
constexpr int SPECTRAGRAPH = 4;
constexpr int DATAOVERPLOTGRAPH = 5;
constexpr int POLEZEROGRAPH = 6;
constexpr int IMPULSEGRAPH = 7;
constexpr int BICYCLEGRAPH = 8;
constexpr int EXTENSIONSGRAPH = 9;
// The data from a later point (PLOTVECTOR, PLOTBOX) with a trend of as many
// points over them (TRENDVECTOR): a trend that starts after the data do.
constexpr int STRETCHOVERPLOTGRAPH = 10;

// ---- small records ---------------------------------------------------------
struct COMPLEX {
    double RE = 0;
    double IM = 0;
};
struct POLAR {
    double ARGU = 0;  // radians
    double MODU = 0;
};
struct POINTS {
    double X = 0;
    double Y = 0;
};

// ---- arrays ----------------------------------------------------------------
using LONGVECTOR = FixedArray<double, -2, MAXARRAY>;
using VECTOR = FixedArray<double, -2, 200>;
using IVECTOR = FixedArray<std::int32_t, -10, 50>;
using SHORTINTVEC = FixedArray<std::int32_t, 1, 12>;
using FOURIERVEC = FixedArray<double, 0, HALFMAXARRAY>;
using POINTSVECTOR = FixedArray<POINTS, 0, MAXARRAY>;
using COMPLEXVECTOR = FixedArray<COMPLEX, -20, 20>;
using MATRIX = FixedMatrix<double, 0, 25, 0, 25>;
// The texts of the bandstop page's boxes, one slot per entry.
using SEASTRINGVEC = FixedArray<std::string, 1, 12>;

// ---- records ---------------------------------------------------------------
// Pixel geometry of the plot frame and its drawing switches.
struct IBOX {
    std::int32_t X0 = 0, Y0 = 0;  // origin of the data inside the frame
    std::int32_t X1 = 0, Y1 = 0;  // top-left corner
    std::int32_t X2 = 0, Y2 = 0;  // bottom-right corner
    std::int32_t XC = 0, YC = 0;  // centre of the drawing area
    std::int32_t BOXWDT = 0, BOXHGT = 0;
    bool XAXIS = false;
    bool YAXIS = false;
    bool XSCALE = false;
    bool YSCALE = false;
    bool HBORDERS = false;
    bool DOFRAME = false;
    bool DOMARKS = false;
    bool LOLLIPOPS = false;
};

// Extent, statistics and bookkeeping of one series, spectrum or response.
struct RBOX {
    double XMAX = 0, XMIN = 0;
    double YMAX = 0, YMIN = 0;
    double XMEAN = 0;
    double YMEAN = 0;
    double XVAR = 0, YVAR = 0;
    double YUB = 0, YLB = 0;
    double XLB = 0, XRB = 0;
    double XRANGE = 0, YRANGE = 0;
    std::int32_t NOPUNCT = 0;
    std::int32_t EXTRA = 0;
    std::int32_t DIFFORDER = 0;
    std::int32_t DIFFMODE = 0;
    double SLOPEDEGREES = 0;
    std::int32_t DATAFREQUENCY = 0;
    bool SEGMENTEDDATA = false;
    std::int32_t SEGLENGTH = 0, NUMBOFSEGS = 0;
};

struct DATERECORD {
    std::int32_t DATAFREQUENCY = 0;
    std::int32_t YEARINT = 0;
    std::int32_t QUARTINT = 0;
    std::int32_t MONTHINT = 0;
    double DECIMALSTART = 0;
};

struct FILTERRECORD {
    std::int32_t FILTERFAMILY = 0;
    std::int32_t FILTERTYPE = 0;
    std::int32_t FILTERSPAN = 0;
    std::int32_t FILTERORDER = 0;
    std::int32_t IMPULSERESPONSEWIDTH = 0;
    double CUTOFF = 0;
    double UPPERCUT = 0, LOWERCUT = 0;
    std::int32_t DATADIFF = 0;
    std::int32_t TRENDMETHOD = 0;
    double SMOOTHINGPARAMETER = 0;
    double SEASONALPOLE = 0;
    std::int32_t NUMERATORORDER = 0, DENOMINATORORDER = 0;
    char GAINCHAR = 0;
    bool TRUNCADJUSTMENT = false;
    std::int32_t CHRISTFITZDATA = 0;
    std::int32_t SEASONALITY = 0;
    double FILTERFACTOR = 0;
};

// The fitted orthogonal-polynomial trend.
struct POLYPARAMETERS {
    VECTOR ALPHA, GAMMA, DELTA, BETA;
    std::int32_t POLYDEGREE = 0;
    std::int32_t TSTART = 0;
};

// What the weights page keeps from one opening to the next: the profile, the
// weights it made and the values last accepted in its boxes.
struct POLYWEIGHTSTATE {
    LONGVECTOR POLYWGTS;
    double MINWGT = 0;    // on the middle segment
    double MAXWGT = 0;    // at the two ends
    double MIDRANGE = 0;  // length of the middle segment, per cent of the sample
    std::int32_t WEIGHTSCHEME = 0;
    // Whether a maximum weight has been accepted since a profile button last
    // asked for one.
    bool MAXWGTENTERED = false;
};

// ---- the session state -------------------------------------------------------
// One instance lives for the whole run of the program and is handed by
// reference to every page and to the routines that need it.
struct SESSION {
    LONGVECTOR DATAVECTOR;
    RBOX DATABOX;
    LONGVECTOR TRENDVECTOR;
    RBOX TRENDBOX;
    LONGVECTOR CYCLEVEC;
    RBOX CYCLEBOX;
    LONGVECTOR RESIDUEVEC;
    RBOX RESIDUEBOX;
    LONGVECTOR SEASONVEC;
    RBOX SEASONBOX;
    RBOX FOURIERRESBOX;  // the Fourier residuals themselves are kept in PLOTVECTOR
    LONGVECTOR PLOTVECTOR;
    RBOX PLOTBOX;
    POINTSVECTOR SPECTRAVECTOR;
    RBOX SPECTRABOX;
    COMPLEXVECTOR POLES, ZEROS;
    COMPLEXVECTOR GAMMA, DELTA;
    VECTOR NUMERATOR, DENOMINATOR;
    VECTOR FIRVEC;
    IVECTOR TURNPOINT;
    POLYPARAMETERS POLYPARAS;
    FILTERRECORD FILTERSPEC;
    DATERECORD STARTDATE;
    IBOX SCREENBOX;
    IBOX POSTBOX;
    double BOXWIDTH = 0, BOXHEIGHT = 0;
    std::int32_t GRAPHTYPE = 0;
    std::string LEGEND;
    std::string DATANAME;
    // How the dates of the delimited file the series was read from were
    // written (the engine's DateForm as a number; 0 for a plain file), so that
    // a series saved as CSV gets its dates in the same form.
    std::int32_t DATEFORM = 0;

    // flags
    bool NOPAGEPARAMETERS = false;
    bool PSPICT = false;
    bool TEXFORMAT = false;
    bool THEREISDATA = false;
    bool ENOUGHDATA = false;
    bool BADELEMENTS = false;
    bool LOGSTAKEN = false;
    bool MEANADJUSTEDDATA = false;
    bool TRENDEDDATA = false;
    bool WEHAVEAPOLYTREND = false;
    bool WEHAVEPOLYRESIDUALS = false;
    bool WEHAVETRENDRESIDUALS = false;
    bool WEHAVEATRENDCYCLE = false;
    bool WEHAVEABUSINESSCYCLE = false;
    bool WEHAVESEASONALCOMPONENT = false;
    bool WEHAVEDEASONALISEDDATA = false;
    bool WEHAVEFOURIERRESIDUALS = false;
    bool DATAEXTRAPOLATED = false;
    bool REOPENFREQFILTERS = false;
    bool NEXTFORM = false;
    bool FINDTURNPOINTS = false;
    bool PLOTTURNINGPTS = false;

    // Kept by the page-parameters page for the whole run (not reset by a
    // session start): whether the last check of each size box passed.
    bool VALIDWDT = false;
    bool VALIDHGT = false;
    // Kept by the weights page for the whole run (not reset by a session
    // start): all zero until the page is first used.
    POLYWEIGHTSTATE POLYWEIGHTS;
    // Kept by the bandstop page for the whole run (not reset by a session
    // start): the text of each box as last typed, and the numbers of
    // neighbouring frequencies last converted from them (all 0 until then).
    SEASTRINGVEC SEASONALADDITIONS;
    SHORTINTVEC ADJACENTPOINTS;
    // Kept for the whole run (not reset by a session start): the folder the
    // PostScript pictures of the plots go to once the user has chosen it
    // (empty until then), and the number of the last picture written there.
    std::string PSFOLDER;
    std::int32_t PSNUMBER = 0;

    // Markers of the extension graph, written by the extension routines.
    std::int32_t TVERT = 0;
    std::int32_t TVERT2 = 0;
    bool ROTATED = false;
};

// The name a series carries until the user gives it one.
inline constexpr const char* DEFAULTDATANAME = "an unnamed series";

// The reset done each time the start page becomes active.
void STARTSESSION(SESSION& s);

// The limits of the frame size in centimetres. A centimetre is 72 / 2.54
// pixels across (a point of 1/72 inch each) and 29 pixels down.
constexpr double MINBOXWIDTH = 6;
constexpr double MAXBOXWIDTH = 18;
constexpr double MINBOXHEIGHT = 4;
constexpr double MAXBOXHEIGHT = 12;
constexpr double POINTSPERINCH = 72;
constexpr double CMPERINCH = 2.54;
constexpr double PIXELSDOWN = 29;

// Centres a frame of BOXWIDTH x BOXHEIGHT centimetres on (XC, YC).
void INITIALISEIBOX(IBOX& SCREENBOX, double& BOXWIDTH, double& BOXHEIGHT);

// Lays out the provisional screen frame and the printed frame from the page
// sizes (clamped to 6..18 by 4..12 cm) and clears NOPAGEPARAMETERS.
void PAGEPARAMETERS(SESSION& s, IBOX& SCREENBOX, IBOX& POSTBOX, double& BOXWIDTH, double& BOXHEIGHT);

// Rounding used throughout: to the nearest integer, halves to the even one.
std::int32_t ROUNDEVEN(double x);
