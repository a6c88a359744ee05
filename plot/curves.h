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

void SCREENPLOT(Canvas& canvas, RBOX& REALBOX, IBOX& SCREENBOX, LONGVECTOR& DATAVECTOR);
void SCREENCENTREPLOT(Canvas& canvas, RBOX& REALBOX, IBOX& SCREENBOX, LONGVECTOR& DATAVECTOR);
void SCREENBIPLOT(Canvas& canvas, RBOX& REALBOX, IBOX& SCREENBOX, POINTSVECTOR& DATAVECTOR);
void IMPULSEPLOT(Canvas& canvas, RBOX& IMPULSEBOX, IBOX& SCREENBOX, LONGVECTOR& IMPULSEVEC);
void BOXCARPLOT(Canvas& canvas, RBOX& FILTERBOX, IBOX& SCREENBOX, FILTERRECORD& FILTERSPEC);
void MARKFILTERLIMITS(Canvas& canvas, FILTERRECORD& FILTERSPEC, RBOX& RESIDUEBOX, IBOX& SCREENBOX);
void MAKEDATALINE(Canvas& canvas, std::int32_t TVERT, IBOX& SCREENBOX, RBOX& RESIDUEBOX);
void PLOTTURNINGPOINTS(Canvas& canvas, RBOX& SEASONBOX, LONGVECTOR& SEASONVEC, IVECTOR& TURNPOINT, IBOX& SCREENBOX);

// NEWPOINT := APOINT turned about CENTRE by ANGLE radians (clockwise on the
// screen, where y grows downwards). NEWPOINT may be APOINT itself.
void ROTATE(COMPLEX APOINT, COMPLEX CENTRE, double ANGLE, COMPLEX& NEWPOINT);

void POLEPLOT(Canvas& canvas, IBOX& SCREENBOX, COMPLEX LAMBDA);
void SCREENAARGAND(Canvas& canvas, IBOX& SCREENBOX, FILTERRECORD& FILTERSPEC, COMPLEXVECTOR& POLES,
                   COMPLEXVECTOR& ZEROS);
