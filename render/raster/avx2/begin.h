// The functions from here to end.h are compiled for AVX2, whatever the rest is compiled for. Include
// everything else first: an inline function that other code shares must stay fit for any processor.

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
