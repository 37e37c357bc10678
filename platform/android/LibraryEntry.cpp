// Anchors the shared library the Java shell loads; the native exports join it
// from their own files.
extern "C" int quorvane_library_version() { return 1; }
