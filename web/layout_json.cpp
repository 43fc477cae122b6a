// Writes the stored layout as the page's module gives it (form_api.cpp),
// with the form's state at the start and what each bit is, for the page's
// controls to be made from when the site is built.
#include <cstdio>

extern "C" const char* bitconv_layout();
extern "C" const char* bitconv_state();
extern "C" const char* bitconv_bit_texts(const char* names);

int main()
{
    std::printf("{\"layout\":%s,", bitconv_layout());
    std::printf("\"state\":%s,", bitconv_state());
    std::printf("\"bitTexts\":%s}\n", bitconv_bit_texts(""));
    return 0;
}
