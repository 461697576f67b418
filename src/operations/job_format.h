#pragma once

// What a job's result is written as: a table for people, for programs, or a page
// to print (html: charts and job sheets only).
enum class OutputFormat { Table, Tsv, Csv, Json, Html };
