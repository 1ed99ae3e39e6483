// The stored texts and tables of the band plan of 8000-8999 kHz.
#pragma once
