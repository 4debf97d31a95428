// Read by AddressSanitizer as the tests start. The leak checker trips over the software renderer's thread-local blocks
// as it walks them at exit, whatever the test did, unless it leaves the lookup of those blocks alone.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
