// vbelist: prints the display adapter's VESA modes, to help in choosing a display setup string.
#include "programs/vbelist/report.h"

int main()
{
    return vbelist::PrintReport(stdout);
}
