#pragma once
// A name unique within its file for the flags of the tables that fill themselves at program
// start: SP_LINE_NAME(spScene) on line 12 is spScene12, so two registrations in one file never
// clash.
#define SP_LINE_NAME_JOIN2(a, b) a##b
#define SP_LINE_NAME_JOIN(a, b) SP_LINE_NAME_JOIN2(a, b)
#define SP_LINE_NAME(prefix) SP_LINE_NAME_JOIN(prefix, __LINE__)
