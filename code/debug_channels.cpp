// The channels that exist from program start, in the order they are made.
#include "debug_stream.h"

DEBUG_STREAM debug_default_path_trace("Default Path Trace");
DEBUG_STREAM debug_image_class("Image Class Debug");
DEBUG_STREAM debug_http_request_trace("HTTP Request Trace");
DEBUG_STREAM debug_translation("Translation Debug");
DEBUG_STREAM debug_qelm_platform("QELM Platform");
DEBUG_STREAM debug_qelm_modules("QELM Modules");
DEBUG_STREAM debug_wav_loading("WAV file loading debug");
DEBUG_STREAM debug_sound_manager("Sound Manager Debug");
DEBUG_STREAM debug_http_protocol("Shows HTTP protocol debug");
