// Stored texts whose format does not match its codes: the compiler names the
// fault and its offset in the format, at the text.
// expect: array subscript value '3' is outside the bounds of array 'dated_detail::bad_field<field_fault::too_many_figures>::at_offset'
// expect: array subscript value '1' is outside the bounds of array 'dated_detail::bad_field<field_fault::not_a_conversion>::at_offset'
// expect: array subscript value '3' is outside the bounds of array 'dated_detail::bad_field<field_fault::conversion_without_code>::at_offset'
// expect: array subscript value '4' is outside the bounds of array 'dated_detail::bad_field<field_fault::code_not_of_the_dialect>::at_offset'
// expect: array subscript value '2' is outside the bounds of array 'dated_detail::bad_field<field_fault::codes_left_over>::at_offset'
#include "stations/maritime/dated_text.h"

const dated_text wide = {"at %944444444d", "D"};  // here
const dated_text stray = {"5% off", ""};  // here
const dated_text uncoded = {"%d %d", "D"};  // here
const dated_text unknown = {"%d, %d", "D m4294967296"};  // here
const dated_text left_over = {"%d", "D h"};  // here
