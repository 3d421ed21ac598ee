// levels library
