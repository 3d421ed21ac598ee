// framework library
