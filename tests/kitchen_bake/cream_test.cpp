// The cream step (filled in below).
