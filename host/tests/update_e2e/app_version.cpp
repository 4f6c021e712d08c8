#include "update_test_app.h"

// Each test executable compiles this file alone with its own version.
quillmere::host::SemanticVersion testAppVersion() {
  return {QUILLMERE_TEST_VERSION_MAJOR, QUILLMERE_TEST_VERSION_MINOR, QUILLMERE_TEST_VERSION_PATCH};
}
