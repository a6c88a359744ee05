// What goes inside a plot frame: series and spectra as polylines, impulse
// responses as stems, the outline of an ideal bandpass gain, vertical marker
// lines, turning points and the pole-zero (Argand) diagram. Data are mapped to
// pixels with the bounds and origin the frame routine of the same plot left in
// the RBOX and IBOX. Values that are not finite are left out of a curve (the
// line breaks there); a series of one point is drawn at the middle of the frame.
#pragma once

#include "core/globals.h"
#include "plot/canvas.h"

// The fixed scale of the Argand diagram: the radius of the unit circle.
constexpr int ARGANDRADIUS = 144;

void SCREENPLOT(Canvas& canvas, const RBOX& REALBOX, const IBOX& SCREENBOX, const LONGVECTOR& DATAVECTOR);
void SCREENCENTREPLOT(Canvas& canvas, const RBOX& REALBOX, const IBOX& SCREENBOX, const LONGVECTOR& DATAVECTOR);
void SCREENBIPLOT(Canvas& canvas, const RBOX& REALBOX, const IBOX& SCREENBOX, const POINTSVECTOR& DATAVECTOR);
void IMPULSEPLOT(Canvas& canvas, const RBOX& IMPULSEBOX, const IBOX& SCREENBOX, const LONGVECTOR& IMPULSEVEC);
void BOXCARPLOT(Canvas& canvas, const RBOX& FILTERBOX, const IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC);
void MARKFILTERLIMITS(Canvas& canvas, const FILTERRECORD& FILTERSPEC, const RBOX& RESIDUEBOX, const IBOX& SCREENBOX);
void MAKEDATALINE(Canvas& canvas, std::int32_t TVERT, const IBOX& SCREENBOX, const RBOX& RESIDUEBOX);
void PLOTTURNINGPOINTS(Canvas& canvas, const RBOX& SEASONBOX, const LONGVECTOR& SEASONVEC, const IVECTOR& TURNPOINT,
                       const IBOX& SCREENBOX);

// NEWPOINT := APOINT turned about CENTRE by ANGLE radians (clockwise on the
// screen, where y grows downwards). NEWPOINT may be APOINT itself.
void ROTATE(COMPLEX APOINT, COMPLEX CENTRE, double ANGLE, COMPLEX& NEWPOINT);

void POLEPLOT(Canvas& canvas, const IBOX& SCREENBOX, COMPLEX LAMBDA);
void SCREENAARGAND(Canvas& canvas, const IBOX& SCREENBOX, const FILTERRECORD& FILTERSPEC, const COMPLEXVECTOR& POLES,
                   const COMPLEXVECTOR& ZEROS);
