// music library
