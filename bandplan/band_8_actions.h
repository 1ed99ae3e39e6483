// Actions of the band plan of 8000-8999 kHz that its rows key alike or that
// need more than a line.
#pragma once
