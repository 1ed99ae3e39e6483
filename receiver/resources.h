// Debug-log records that read the tables of every layer.
#pragma once

void get_statistics();  // version and table counts
void List_Resources();  // the vessel and amateur rows, the navies' table counts
