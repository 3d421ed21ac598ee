// editor library
