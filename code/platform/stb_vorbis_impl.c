/* The Ogg Vorbis decoder, compiled once for the sound loader (sound_data.cpp). */
#include <stb/stb_vorbis.h>
