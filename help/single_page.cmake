# Joins the manual's pages (PAGES, in contents order, from SRC) into one page OUT: each page's
# body becomes a section with the page's name as its anchor, and links between pages become
# links to those anchors, so that the page needs no other file.
set(body "")
set(title "")
foreach(p ${PAGES})
  file(READ ${SRC}/${p}.htm html)
  if(title STREQUAL "")
    string(REGEX MATCH "<title>([^<]*)</title>" _ "${html}")
    set(title "${CMAKE_MATCH_1}")
  endif()
  string(REGEX REPLACE ".*<body>" "" html "${html}")
  string(REGEX REPLACE "</body>.*" "" html "${html}")
  # Anchors of one page are kept unique by the page's name.
  string(REGEX REPLACE "id=\"([^\"]+)\"" "id=\"${p}-\\1\"" html "${html}")
  string(REPLACE "<p class=\"nav\"><a href=\"index.htm\">Contents</a></p>" "<p class=\"nav\"><a href=\"#index\">Contents</a></p>" html "${html}")
  string(APPEND body "<div id=\"${p}\">\n${html}</div>\n<hr>\n")
endforeach()
string(REGEX REPLACE "href=\"([a-z]+)\\.htm#([^\"]+)\"" "href=\"#\\1-\\2\"" body "${body}")
string(REGEX REPLACE "href=\"([a-z]+)\\.htm\"" "href=\"#\\1\"" body "${body}")
file(WRITE ${OUT} "<!DOCTYPE html>\n<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n<title>${title}</title>\n</head>\n<body>\n${body}</body>\n</html>\n")
