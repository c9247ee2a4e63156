# Writes one sample document and checks it:
#   CHECK=validate  the Open XML SDK validator (npm) reports no error;
#   CHECK=render    LibreOffice converts it to a PDF that holds its Japanese text.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(docx ${WORK_DIR}/${SAMPLE}.docx)
execute_process(COMMAND ${SAMPLES} ${SAMPLE} ${docx} RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${docx})
    message(FATAL_ERROR "the sample ${SAMPLE} could not be written")
endif()

if(CHECK STREQUAL "validate")
    if(NOT EXISTS ${SOURCE_DIR}/node_modules/@ooxml-tools/validate)
        message(FATAL_ERROR "the validator is not installed: run scripts/setup")
    endif()
    # The validator exits 0 whatever it finds, and output through a pipe is cut.
    set(report ${WORK_DIR}/report.json)
    execute_process(COMMAND npx --no-install ooxml-validate --of json ${docx}
        WORKING_DIRECTORY ${SOURCE_DIR}
        OUTPUT_FILE ${report}
        RESULT_VARIABLE status)
    file(READ ${report} json)
    string(JSON count ERROR_VARIABLE error LENGTH "${json}")
    if(error OR NOT status EQUAL 0)
        message(FATAL_ERROR "the validator gave no report (${status}): ${json}")
    endif()
    if(NOT count EQUAL 0)
        message(FATAL_ERROR "${SAMPLE}.docx has ${count} schema errors:\n${json}")
    endif()
elseif(CHECK STREQUAL "render")
    # LibreOffice exits 0 even when it could not load the file: look for the PDF.
    set(profile ${WORK_DIR}/profile)
    execute_process(COMMAND libreoffice --headless -env:UserInstallation=file://${profile}
            --convert-to pdf --outdir ${WORK_DIR} ${docx}
        OUTPUT_QUIET ERROR_QUIET)
    set(pdf ${WORK_DIR}/${SAMPLE}.pdf)
    if(NOT EXISTS ${pdf})
        message(FATAL_ERROR "LibreOffice made no PDF of ${SAMPLE}.docx")
    endif()
    execute_process(COMMAND pdftotext -enc UTF-8 ${pdf} ${WORK_DIR}/${SAMPLE}.txt
        RESULT_VARIABLE status)
    file(READ ${WORK_DIR}/${SAMPLE}.txt text)
    if(NOT status EQUAL 0 OR NOT text MATCHES "本文|契約")
        message(FATAL_ERROR "the PDF of ${SAMPLE}.docx lacks its Japanese text:\n${text}")
    endif()
else()
    message(FATAL_ERROR "unknown check: ${CHECK}")
endif()
