#pragma once

#include "quillmere/host/app_context.h"

// The version compiled into this test executable.
quillmere::host::SemanticVersion testAppVersion();
