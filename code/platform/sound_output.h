#pragma once
// Where the mixed sound goes: the SDL audio device, opened when the first sound plays, or a
// 16-bit stereo WAV capture driven by the caller's clock (headless runs and tests). One output
// per process; it mixes the one SOUND_MANAGER that is attached.
#include <cstdint>
#include <mutex>

class SOUND_MANAGER;

// Held by the audio thread while it mixes and by every change to a channel.
std::mutex& sound_mix_lock();

void sound_output_attach(SOUND_MANAGER* manager);
void sound_output_detach(SOUND_MANAGER* manager);

// True when sound can be heard or captured. The first call outside capture opens the audio
// device; when that fails the sound system is released and stays silent (false) for the run.
bool sound_output_ready();

// Mixed sound goes into a new WAV file at `path` instead of the device (closed meanwhile).
bool sound_start_capture(const char* path);
// Mixes `ms` milliseconds into the capture (fractions of a frame carry over to the next call);
// false when no capture is running or the file cannot be written.
bool sound_mix_frames(int32_t ms);
// Completes the WAV header and closes the file; sound goes to the device again afterwards.
bool sound_stop_capture();
bool sound_capture_active();
